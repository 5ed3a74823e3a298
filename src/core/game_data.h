#pragma once
// One level of the game: the record DataManager reads from a level data file. Immutable after
// loading; the level panel lays out the wheel and the board from it in file order.
//
// A record is a view: its id, letters and answers point into the text the loader keeps for the
// whole run, so copying one (GameScene::CurrentGameData) copies a few pointers. A record, or a
// copy of it, stays valid until DataManager::Clear (tests, benchmarks, and GameHost as a game ends).
#include <cstdint>
#include <string_view>

#include "src/core/level/word_list.h"

namespace wordwheel {

struct GameData {
  // Not a checked value: the longest answer of any level is far shorter, so a record without
  // answers keeps this and reads as "no answer is that short".
  static constexpr std::int32_t kNoAnswerLength = 100;
  // The most answers a board can show: three columns of at most twelve rows (past twelve rows the
  // board's first scale is 0, BoardRules::FirstScale). The loader leaves out a record with more.
  static constexpr int kMaxAnswers = 36;

  std::string_view LvID;                     // "chapter_level", e.g. "1_1"; ordinal-compared
  WordList Letters;                          // the wheel's letters, lower case, in file order
  WordList Answers;                          // the board's words, lower case, in file order
  std::int32_t MinLength = kNoAnswerLength;  // letters (code points) of the shortest answer
};

}  // namespace wordwheel
