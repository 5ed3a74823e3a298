#pragma once
// DailyState: the class-wide state of the daily challenge that the whole game reads and advances
// (the level data store, the level panel, the level clear, the reports). It knows no panel; the
// daily screen (DailyScene) derives from it, so every name reads as DailyScene's too:
// DailyScene::Bo_DailyChallenge is DailyState::Bo_DailyChallenge.
//
// The chosen date is (CalendarYear, CalendarMonth, ChooseDay), set by the daily screen when the
// player picks a day. Per-date progress is stored under a key made of a prefix and the date as
// year, two-digit month and two-digit day ("DailyLv" + "2019" "03" "05" = "DailyLv20190305"). The
// digits are padded because without them 11 January and 1 November ("2019111") would share keys.
//
// The day's five puzzles: puzzle i (0..4) is the level id prefix "4_", "4_", "5_", "5_", "6_"
// followed by a number drawn on first read from 1 up to (not including) the group size 852, 852,
// 775, 775, 471 and kept under "DailyLv1".."DailyLv5" until the day reset removes those keys.
//
// Stored values out of range are read as the nearest sane one: a cleared count below 0 is 0 and
// above 5 is 5 (text reads as absent, 0); a star count outside 0..3 shows no stars and adds none
// to the month, so a damaged key can neither lock a day nor light a badge.
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace engine {
class Random;
}

namespace wordwheel {

class DailyState {
 public:
  static constexpr int kPuzzlesPerDay = 5;
  static constexpr int FourNum = 852;
  static constexpr int FiveNum = 775;
  static constexpr int SixNum = 471;
  // Monthly badges, bronze to gold, by the stars of the shown month.
  static constexpr int kBadgeStars[3] = {25, 50, 80};

  // The daily challenge opens once chapter kUnlockChapter has any stored progress ("Chapter8" > 0);
  // the home button, its label and its toast, and the pause menu all read it here.
  static constexpr int kUnlockChapter = 8;
  static bool IsUnlocked();
  // "UNLOCK AT LEVEL 36" (the shown number of the unlocking chapter's first level): the locked home
  // button's label, and what a tap on it answers.
  static std::string LockedMessage();

  // Set by the daily screen while a daily puzzle is being played: level lookups then go to the
  // daily table (DataManager::GetGameData).
  static inline bool Bo_DailyChallenge = false;

  static inline int CalendarYear = 0;
  static inline int CalendarMonth = 0;
  static inline int ChooseDay = 0;
  // The date the shown month was built from; its month and day are compared with today's.
  static inline engine::DateTime CurrentDT;
  // Stars of the shown month, summed over its day cells.
  static inline int MonthStarCount = 0;
  // Points scored so far in the daily puzzle being played.
  static inline int DailyScore = 0;
  // Raised once per built month with (first day cell, one past the last day cell, chosen day).
  static inline engine::Event<int, int, int> CheckCalendar;

  // prefix + year + MM + DD, e.g. DateKey("DailyLv", 2019, 11, 15) == "DailyLv20191115".
  static std::string DateKey(std::string_view prefix, int year, int month, int day);

  // Puzzles cleared on the chosen date: "DailyLv" + date, 0 to 5.
  static int DailyLv();
  // Stores the count and the date's stars ((v + 1) / 2), adding any new stars to MonthStarCount.
  static void SetDailyLv(int cleared);
  // Stars of the chosen date: "DailyStarNum" + date, 0 to 3 as stored (see above for others).
  static int StarNum();
  static void SetStarNum(int stars);
  // Stars stored for any date, as the calendar cell reads them (-1 when outside 0..3).
  static int StarsOn(int year, int month, int day);
  // Coins the `index`th puzzle of a day gives (from 0): 20, 30, 40, 60, 80; 0 outside. The level
  // clear pays them and the reports carry them as the puzzle's weight.
  static int PuzzleCoins(int index);
  // Points needed for the next puzzle of the chosen date: 45, 60, 80, 100, 120; 0 past the fifth.
  static int DailyTargetScore();
  static int TargetScoreAt(int index);
  // The fill of the progress bar for a cleared count 0..5: 0, 0.09, 0.31, 0.53, 0.76, 1; -1 outside.
  static float ProgressFill(int cleared);

  // The number of today's puzzle `index` (0..4): the stored one, or a fresh draw stored on first
  // read. 0 for any other index.
  static int PuzzleNumber(int index, engine::Random& random);
  // The level id of today's puzzle `index` ("4_17"); empty for any other index.
  static std::string PuzzleId(int index, engine::Random& random);
  // The stored key of puzzle `index`'s number ("DailyLv1".."DailyLv5"); empty for any other index.
  static std::string_view NumberKey(int index);
  // The day reset: removes the five numbers and stores `today_day` (1..31) as "NewDay".
  static void NewDay(int today_day);
  // The group size puzzle `index` is drawn from (852, 775 or 471); 0 outside 0..4.
  static int GroupSize(int index);
  static std::string_view PuzzlePrefix(int index);
};

}  // namespace wordwheel
