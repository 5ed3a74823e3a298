#include "src/core/daily_state.h"

#include <array>

#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"

namespace wordwheel {
namespace {

// Points needed for the first to fifth puzzle of a day.
constexpr std::array<int, 5> kTargetScores = {45, 60, 80, 100, 120};
// Coins of the first to fifth puzzle of a day.
constexpr std::array<int, 5> kPuzzleCoins = {20, 30, 40, 60, 80};

std::string ChosenKey(std::string_view prefix) {
  return DailyState::DateKey(prefix, DailyState::CalendarYear, DailyState::CalendarMonth,
                             DailyState::ChooseDay);
}

}  // namespace

std::string DailyState::DateKey(std::string_view prefix, int year, int month, int day) {
  return std::string(prefix) + std::to_string(year) + std::to_string(month) + std::to_string(day);
}

int DailyState::DailyLv() { return PlayerPrefs::GetInt(ChosenKey("DailyLv"), 0); }

void DailyState::SetDailyLv(int cleared) {
  PlayerPrefs::SetInt(ChosenKey("DailyLv"), cleared);
  const int stars = SaturatingAdd(cleared, 1) / 2;
  const int shown = StarNum();
  if (stars > shown) MonthStarCount = SaturatingAdd(MonthStarCount, SaturatingSub(stars, shown));
  SetStarNum(stars);
}

int DailyState::StarNum() { return PlayerPrefs::GetInt(ChosenKey("DailyStarNum"), 0); }

void DailyState::SetStarNum(int stars) { PlayerPrefs::SetInt(ChosenKey("DailyStarNum"), stars); }

int DailyState::PuzzleCoins(int index) {
  return index >= 0 && index < static_cast<int>(kPuzzleCoins.size())
             ? kPuzzleCoins[static_cast<std::size_t>(index)]
             : 0;
}

int DailyState::DailyTargetScore() {
  const int index = DailyLv();
  return index >= 0 && index < static_cast<int>(kTargetScores.size())
             ? kTargetScores[static_cast<std::size_t>(index)]
             : 0;
}

}  // namespace wordwheel
