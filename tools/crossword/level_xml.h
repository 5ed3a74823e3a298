#pragma once
// Reads the crossword tool's level list, an XML text:
//
//   <objects>
//     <level id="1_1" letters="s;t;o;n;e" answers="stone;tone;set"/>
//     ...
//   </objects>
//
//   LevelList list = read_levels_file("assets/crossword/sample_levels.xml");
//   if (!list.error.empty()) { report(list.error); }       // nothing usable was read
//   for (const std::string& w : list.warnings) report(w);  // read, but something was skipped
//
// A text that is not well-formed XML, or whose root is not "objects", is an error naming the
// place ("FILE:LINE:COLUMN: ..." or "FILE: ..."), and no level is returned. Inside "objects",
// every "level" element becomes one LevelData in document order; any other element is skipped
// with a warning naming its line, and a level lacking "id", "letters" or "answers" is kept
// (the missing text counts as empty) with a warning. A list without levels is not an error here;
// the caller decides what an empty list means.
//
// Limits: a level may hold at most kMaxAnswers answers (what a game board holds) of at most
// kMaxAnswerLetters letters each. The layout's cost grows with the fourth power of an answer's
// length, so a bigger level is an error naming its line, like a malformed file, not a long wait.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/crossword/level_data.h"

namespace crossword {

inline constexpr std::size_t kMaxAnswers = 36;
inline constexpr std::size_t kMaxAnswerLetters = 32;

struct LevelList {
  std::vector<LevelData> levels;
  std::string error;                  // empty when the text was read
  std::vector<std::string> warnings;  // each starts with "SOURCE:LINE: "
};

// `source_name` only labels the messages.
LevelList read_levels_xml(std::string_view xml_text, std::string_view source_name);
LevelList read_levels_file(const std::filesystem::path& path);

}  // namespace crossword
