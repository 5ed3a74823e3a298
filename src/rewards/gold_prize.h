#pragma once
// The lucky spin's prize table: the range a prize is drawn from, by situation (the home screen's
// daily bonus or a chapter reward), the balance at the spin and the chapter reached. 120 coins,
// the price of a hint, splits the balances.
//
//   GoldPrizeRange r = PrizeRange(SpinKind::ChapterReward, gold, chapter);   // r.min..r.max
#include <string_view>

#include "engine/core/random.h"

namespace wordwheel {

enum class SpinKind { DailyBonus, ChapterReward };

struct GoldPrizeRange {
  int min = 0;
  int max = 0;  // inclusive
};

inline constexpr int kPrizeBalanceSplit = 120;
inline constexpr int kPrizeChapterSplit = 10;  // chapters up to this one pay the higher ranges

GoldPrizeRange PrizeRange(SpinKind kind, int gold, int chapter);
// A whole number drawn uniformly from PrizeRange.
int DrawPrize(SpinKind kind, int gold, int chapter, engine::Random& random);
// "DailyBonus_Spin" or "ChapterCL_Spin".
std::string_view SpinEvent(SpinKind kind);

}  // namespace wordwheel
