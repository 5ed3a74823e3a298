#pragma once
// One line of "WordsGameData" or "WordsDailyGameData": the level id, the wheel letters and the
// answers, in three tab-separated fields whose items are separated by semicolons:
//   3_4<TAB>w;o;r;d<TAB>row;word
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

struct LevelId {
  int chapter = 0;
  int level = 0;
  friend bool operator==(const LevelId&, const LevelId&) = default;
  friend auto operator<=>(const LevelId&, const LevelId&) = default;
};

// Two positive decimal numbers without leading zeros joined by "_"; none for anything else.
std::optional<LevelId> parse_level_id(std::string_view text);
std::string format_level_id(LevelId id);

struct LevelRecord {
  LevelId id;
  std::string letters;               // the wheel, one char per letter, in wheel order
  std::vector<std::string> answers;  // in board order
};

// The record's line without its line feed.
std::string format_record(const LevelRecord& record);

// Splits at every `separator`; "a;;b" gives "a", "", "b" and "" gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace levelgen
