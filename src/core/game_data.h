#pragma once
// One level of the game: the record DataManager reads from a level data file. Immutable after
// loading; the level panel lays out the wheel and the board from it in file order.
#include <cstdint>
#include <string>
#include <vector>

namespace wordwheel {

struct GameData {
  // Not a checked value: the longest answer of any level is far shorter, so a record without
  // answers keeps this and reads as "no answer is that short".
  static constexpr std::int32_t kNoAnswerLength = 100;
  // The most answers a board can show: three columns of at most twelve rows (past twelve rows the
  // board's first scale is 0, BoardRules::FirstScale). The loader leaves out a record with more.
  static constexpr int kMaxAnswers = 36;

  std::string LvID;                          // "chapter_level", e.g. "1_1"; ordinal-compared
  std::vector<std::string> Letters;          // the wheel's letters, lower case, in file order
  std::vector<std::string> Answers;          // the board's words, lower case, in file order
  std::int32_t MinLength = kNoAnswerLength;  // letters (code points) of the shortest answer
};

}  // namespace wordwheel
