#pragma once
// What each regular level should be like, by its place in the game. The curve is a function of
// the level id alone (never of how many chapters are made), so the first N chapters of any run
// come out the same whatever the total.
//
//   chapter 1          3-letter wheels, 2-3 answers, only the most common words
//   chapters 2-24      4-letter wheels, 3 rising to 5 or 6 answers (a 5-letter wheel closes each of
//                      chapters 20-24, as a first taste)
//   chapters 25-380    5-letter wheels, 4 rising to 9 or 10 answers (6-letter finales from 341)
//   chapters 381-1200  6-letter wheels, 6 rising to 14 answers (7-letter finales from 1001)
//   chapters 1201-3000 7-letter wheels, 10 rising to 16 answers (reached at chapter 1800; 8-letter
//                      finales from 2101, past the 2,000 shipped chapters)
//   chapters 3001-     8-letter wheels, 12 rising to 16 answers (at chapter 5000): eight letters
//                      spell fewer common words than one might think
//
// Word commonness widens as the player goes: SCOWL size 10 only up to chapter 12, up to 20 until
// chapter 100, up to 35 until chapter 2100, the whole dictionary's lists after (where the
// everyday letter sets run out); the generator still prefers the commoner words everywhere.
#include <cstddef>

#include "tools/levelgen/level_record.h"

namespace levelgen {

struct LevelTarget {
  std::size_t wheel_letters = 0;
  std::size_t min_answers = 0;
  double ideal_answers = 0;
  std::size_t max_answers = 0;
  int max_list_size = 0;       // the least common SCOWL size an answer may come from
  double rare_word_cost = 0;   // how much the generator shuns words beyond size 20 here
};

LevelTarget target_for(LevelId id);

}  // namespace levelgen
