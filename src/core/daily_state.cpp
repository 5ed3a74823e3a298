/*
 * Keeps the daily challenge's progress in PlayerPrefs under two sets of keys: one per date for
 * cleared puzzles and stars, and five fixed ones for the current puzzle numbers. The calls on the
 * chosen date build their key from the static calendar fields each time, so those must be set
 * first. Lookups by puzzle index check the range and then read parallel tables, where one position
 * means the same puzzle in each.
 */
#include "src/core/daily_state.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/random.h"
#include "src/core/level_id.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"

namespace wordwheel {
namespace {

// Points needed for the first to fifth puzzle of a day.
constexpr std::array<int, 5> kTargetScores = {45, 60, 80, 100, 120};
// Coins of the first to fifth puzzle of a day.
constexpr std::array<int, 5> kPuzzleCoins = {20, 30, 40, 60, 80};
// The progress bar's fill by puzzles cleared, 0 to 5.
constexpr std::array<float, 6> kProgressFill = {0.0f, 0.09f, 0.31f, 0.53f, 0.76f, 1.0f};
constexpr std::array<std::string_view, 5> kPrefixes = {"4_", "4_", "5_", "5_", "6_"};
// Exclusive upper bounds: a "4_" puzzle has a number from 1 to 851. The order must match
// kPrefixes.
constexpr std::array<int, 5> kGroupSizes = {DailyState::FourNum, DailyState::FourNum, DailyState::FiveNum,
                                            DailyState::FiveNum, DailyState::SixNum};
// These share a prefix with the per-date counts but cannot collide with them, since a date adds at
// least five digits.
constexpr std::array<std::string_view, 5> kNumberKeys = {"DailyLv1", "DailyLv2", "DailyLv3", "DailyLv4",
                                                         "DailyLv5"};

std::string ChosenKey(std::string_view prefix) {
  return DailyState::DateKey(prefix, DailyState::CalendarYear, DailyState::CalendarMonth,
                             DailyState::ChooseDay);
}

bool IsPuzzle(int index) { return index >= 0 && index < DailyState::kPuzzlesPerDay; }

}  // namespace

bool DailyState::IsUnlocked() {
  return PlayerPrefs::GetInt("Chapter" + std::to_string(kUnlockChapter), 0) > 0;
}

std::string DailyState::LockedMessage() {
  return "UNLOCK AT LEVEL " + std::to_string(LevelId{kUnlockChapter, 1}.ShownNumber());
}

std::string DailyState::DateKey(std::string_view prefix, int year, int month, int day) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%d%02d%02d", year, month, day);
  return std::string(prefix) + digits;
}

int DailyState::DailyLv() {
  return std::clamp(PlayerPrefs::GetInt(ChosenKey("DailyLv"), 0), 0, kPuzzlesPerDay);
}

void DailyState::SetDailyLv(int cleared) {
  PlayerPrefs::SetInt(ChosenKey("DailyLv"), cleared);
  // Rounds up, so 1 to 5 cleared puzzles give 1, 1, 2, 2 and 3 stars.
  const int stars = SaturatingAdd(cleared, 1) / 2;
  // Read before SetStarNum overwrites it, so that only the gain reaches the month: going from 2 to
  // 3 cleared adds 2 - 1 = 1. The floor of 0 keeps the -1 of a damaged count from adding an extra
  // star.
  const int shown = std::max(0, StarsOn(CalendarYear, CalendarMonth, ChooseDay));
  if (stars > shown) MonthStarCount = SaturatingAdd(MonthStarCount, SaturatingSub(stars, shown));
  SetStarNum(stars);
}

int DailyState::StarNum() { return PlayerPrefs::GetInt(ChosenKey("DailyStarNum"), 0); }

void DailyState::SetStarNum(int stars) { PlayerPrefs::SetInt(ChosenKey("DailyStarNum"), stars); }

int DailyState::StarsOn(int year, int month, int day) {
  const int stars = PlayerPrefs::GetInt(DateKey("DailyStarNum", year, month, day), 0);
  return stars >= 0 && stars <= 3 ? stars : -1;
}

int DailyState::PuzzleCoins(int index) {
  return IsPuzzle(index) ? kPuzzleCoins[static_cast<std::size_t>(index)] : 0;
}

// The cleared count doubles as the index of the next puzzle: after 2 cleared, index 2 needs 80
// points.
int DailyState::DailyTargetScore() { return TargetScoreAt(DailyLv()); }

int DailyState::TargetScoreAt(int index) {
  return IsPuzzle(index) ? kTargetScores[static_cast<std::size_t>(index)] : 0;
}

float DailyState::ProgressFill(int cleared) {
  // Unlike a puzzle index, a count of 5 is valid here; 0 is a real fill, hence -1 for a bad count.
  return cleared >= 0 && cleared <= kPuzzlesPerDay ? kProgressFill[static_cast<std::size_t>(cleared)] : -1.0f;
}

int DailyState::GroupSize(int index) {
  return IsPuzzle(index) ? kGroupSizes[static_cast<std::size_t>(index)] : 0;
}

std::string_view DailyState::PuzzlePrefix(int index) {
  return IsPuzzle(index) ? kPrefixes[static_cast<std::size_t>(index)] : std::string_view{};
}

int DailyState::PuzzleNumber(int index, engine::Random& random) {
  if (!IsPuzzle(index)) return 0;
  const std::string_view key = kNumberKeys[static_cast<std::size_t>(index)];
  // Drawn on every read and kept only when the key is absent: the stored number wins.
  const int drawn = random.range(1, GroupSize(index));
  int number = PlayerPrefs::GetInt(key, drawn);
  // A stored number outside its group names no puzzle: draw again rather than build nothing.
  if (number < 1 || number >= GroupSize(index)) number = drawn;
  // Makes a fresh or replacement draw stick: a stored 900 for puzzle 0 is replaced once, and later
  // reads return the new number.
  PlayerPrefs::SetInt(key, number);
  return number;
}

std::string DailyState::PuzzleId(int index, engine::Random& random) {
  if (!IsPuzzle(index)) return {};
  return std::string(PuzzlePrefix(index)) + std::to_string(PuzzleNumber(index, random));
}

std::string_view DailyState::NumberKey(int index) {
  return IsPuzzle(index) ? kNumberKeys[static_cast<std::size_t>(index)] : std::string_view{};
}

// Draws nothing itself; the next PuzzleNumber call finds the key absent and draws. Progress and
// stars stored by date stay.
void DailyState::NewDay(int today_day) {
  for (std::string_view key : kNumberKeys) PlayerPrefs::DeleteKey(key);
  PlayerPrefs::SetInt("NewDay", today_day);
}

}  // namespace wordwheel
