/*
 * Picks a prize range from the kind of spin, the balance and the chapter, and draws from it.
 */
#include "src/rewards/gold_prize.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {

GoldPrizeRange PrizeRange(SpinKind kind, int gold, int chapter) {
  // Exactly 120 coins is not poor: a chapter reward then pays 30..49 at chapter 10 and 20..49 at
  // chapter 11.
  const bool poor = gold < kPrizeBalanceSplit;
  if (kind == SpinKind::DailyBonus) return poor ? GoldPrizeRange{70, 89} : GoldPrizeRange{30, 69};
  if (chapter <= kPrizeChapterSplit) return poor ? GoldPrizeRange{50, 59} : GoldPrizeRange{30, 49};
  return poor ? GoldPrizeRange{30, 49} : GoldPrizeRange{20, 49};
}

int DrawPrize(SpinKind kind, int gold, int chapter, engine::Random& random) {
  const GoldPrizeRange r = PrizeRange(kind, gold, chapter);
  // The upper bound is exclusive, hence the + 1.
  return random.range(r.min, r.max + 1);
}

std::string_view SpinEvent(SpinKind kind) {
  return kind == SpinKind::DailyBonus ? events::DailyBonus_Spin : events::ChapterCL_Spin;
}

}  // namespace wordwheel
