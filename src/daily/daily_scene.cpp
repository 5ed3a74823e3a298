#include "src/daily/daily_scene.h"

#include <array>

#include "src/core/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"

namespace wordwheel {
namespace {

constexpr std::array<int, 5> kTargetScores = {45, 60, 80, 100, 120};
// Level id prefix of the first to fifth puzzle of a day.
constexpr std::array<std::string_view, 5> kPuzzlePrefixes = {"4_", "4_", "5_", "5_", "6_"};

std::string ChosenKey(std::string_view prefix) {
  return DailyScene::DateKey(prefix, DailyScene::CalendarYear, DailyScene::CalendarMonth, DailyScene::ChooseDay);
}

}  // namespace

std::string DailyScene::DateKey(std::string_view prefix, int year, int month, int day) {
  return std::string(prefix) + std::to_string(year) + std::to_string(month) + std::to_string(day);
}

int DailyScene::DailyLv() { return PlayerPrefs::GetInt(ChosenKey("DailyLv"), 0); }

void DailyScene::SetDailyLv(int cleared) {
  PlayerPrefs::SetInt(ChosenKey("DailyLv"), cleared);
  const int stars = SaturatingAdd(cleared, 1) / 2;
  const int shown = StarNum();
  if (stars > shown) MonthStarCount = SaturatingAdd(MonthStarCount, SaturatingSub(stars, shown));
  SetStarNum(stars);
}

int DailyScene::StarNum() { return PlayerPrefs::GetInt(ChosenKey("DailyStarNum"), 0); }

void DailyScene::SetStarNum(int stars) { PlayerPrefs::SetInt(ChosenKey("DailyStarNum"), stars); }

int DailyScene::DailyTargetScore() {
  const int index = DailyLv();
  return index >= 0 && index < static_cast<int>(kTargetScores.size()) ? kTargetScores[static_cast<std::size_t>(index)]
                                                                       : 0;
}

void DailyScene::BuildDailyGame() {
  const int index = DailyLv();
  if (index < 0 || index >= static_cast<int>(kPuzzlePrefixes.size())) return;
  const int number = PlayerPrefs::GetInt("DailyLv" + std::to_string(index + 1), 1);
  if (GameScene::instance)
    GameScene::instance->Build(std::string(kPuzzlePrefixes[static_cast<std::size_t>(index)]) + std::to_string(number));
}

}  // namespace wordwheel
