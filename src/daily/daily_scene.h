#pragma once
// PLACEHOLDER of the daily-challenge screen. Until that panel exists this holds only the build of
// the chosen day's next puzzle; the class-wide daily state it reads is DailyState's (core), which
// every name here reaches as DailyScene's. The daily screen takes the file over and keeps the names.
#include "src/core/daily_state.h"

namespace wordwheel {

class DailyScene : public DailyState {
 public:
  // Builds the chosen day's next puzzle on the level panel (the level-clear panel's continue).
  // PLACEHOLDER until the daily screen: the puzzle number is the stored "DailyLv1".."DailyLv5"
  // (1 when absent) instead of the day's drawn one. Nothing is built past the fifth puzzle.
  static void BuildDailyGame();
};

}  // namespace wordwheel
