#pragma once
// DailyState: the class-wide state of the daily challenge that the whole game reads and advances
// (the level data store, the level panel, the level clear, the reports). It knows no panel; the
// daily screen (DailyScene) derives from it, so every name reads as DailyScene's too:
// DailyScene::Bo_DailyChallenge is DailyState::Bo_DailyChallenge.
//
// The chosen date is (CalendarYear, CalendarMonth, ChooseDay), set by the daily screen when the
// player picks a day. Per-date progress is stored under a key made of a prefix and the date as
// year, month and day in decimal without separators ("DailyLv" + "2019" "3" "5" = "DailyLv201935").
#include <string>
#include <string_view>

namespace wordwheel {

class DailyState {
 public:
  // Set by the daily screen while a daily puzzle is being played: level lookups then go to the
  // daily table (DataManager::GetGameData).
  static inline bool Bo_DailyChallenge = false;

  static inline int CalendarYear = 0;
  static inline int CalendarMonth = 0;
  static inline int ChooseDay = 0;
  // Stars of the shown month, summed over its day cells.
  static inline int MonthStarCount = 0;
  // Points scored so far in the daily puzzle being played.
  static inline int DailyScore = 0;

  // prefix + year + month + day, e.g. DateKey("DailyLv", 2019, 11, 15) == "DailyLv20191115".
  static std::string DateKey(std::string_view prefix, int year, int month, int day);

  // Puzzles cleared on the chosen date: "DailyLv" + date, 0 to 5.
  static int DailyLv();
  // Stores the count and the date's stars ((v + 1) / 2), adding any new stars to MonthStarCount.
  static void SetDailyLv(int cleared);
  // Stars of the chosen date: "DailyStarNum" + date, 0 to 3.
  static int StarNum();
  static void SetStarNum(int stars);
  // Coins the `index`th puzzle of a day gives (from 0): 20, 30, 40, 60, 80; 0 outside. The level
  // clear pays them and the reports carry them as the puzzle's weight.
  static int PuzzleCoins(int index);
  // Points needed for the next puzzle of the chosen date: 45, 60, 80, 100, 120; 0 past the fifth.
  static int DailyTargetScore();
};

}  // namespace wordwheel
