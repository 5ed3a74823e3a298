#pragma once
// DailyGame: a copy of the daily level table of its own, with the day's five puzzles drawn from it
// by the same rule as the daily screen (DailyState). For tools and checks that want the daily table
// without the whole level data store; the game's own scene reads the table through DataManager.
//
//   DailyGame daily;
//   if (daily.Load(text, log, today_day)) build(daily.GetDaily(0, random));   // "4_17"
//
// Load reads "WordsDailyGameData" text: one record a line, tab-separated id, letters and answers,
// the letters and answers split at ';', trailing carriage returns dropped, letters and answers
// lower-cased, MinLength the length of the shortest answer. A repeated id stops the load at that
// line with an error (the records before it are kept) and the day test is then not run; otherwise
// the day test runs: a day of the month other than the stored "NewDay" calls NewDay().
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/daily_state.h"

namespace engine {
class Log;
class Random;
}  // namespace engine

namespace wordwheel {

struct DailyGameData {
  std::string LvID;
  std::vector<std::string> Letters;
  std::vector<std::string> Answers;
  std::vector<std::string> Bonuswords;
  int MinLength = 100;

  // Lower-cases every letter and answer and lowers MinLength to the shortest answer.
  void SetDaily(std::string id, std::vector<std::string> letters, std::vector<std::string> answers);
  void SetDaily(std::string id, std::vector<std::string> letters, std::vector<std::string> answers,
                std::vector<std::string> bonus_words);
};

class DailyGame {
 public:
  static constexpr int FourNum = DailyState::FourNum;
  static constexpr int FiveNum = DailyState::FiveNum;
  static constexpr int SixNum = DailyState::SixNum;

  std::map<std::string, DailyGameData, std::less<>> dailyGameDatas;

  // False when the load stopped at a repeated id.
  bool Load(std::string_view text, engine::Log& log, int today_day);
  // The level id of today's puzzle `index` (0..4), drawn on first read; "" for any other index.
  static std::string GetDaily(int index, engine::Random& random) { return DailyState::PuzzleId(index, random); }
  static int GetDailyTargetScore(int index) { return DailyState::TargetScoreAt(index); }
  // Points of an answer by its length (15, 20, 25, 35, 55 for 2 to 6 letters; 0 otherwise).
  static int DailyScore(std::string_view answer);
  void NewDay(int today_day) { DailyState::NewDay(today_day); }
  const DailyGameData* Find(std::string_view id) const;
};

}  // namespace wordwheel
