// The placements' show counters over days, in the running game on the desktop (where a rewarded
// request is granted at once): capped for the rest of the day, free again after the roll-over,
// except the free-hint offer's, which counts over the whole life of the installation.
#include <gtest/gtest.h>

#include "src/core/util/player_prefs.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/reward_video_abt.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

class PlacementCountersTest : public GameFixture {
 protected:
  PlacementCountersTest() { abtest.configs["game_start"] = R"({"open":1})"; }
  // Starts the game and waits for the start gate, which rolls the day over.
  void StartAndOpenTheGate() {
    Start();
    RunSeconds(1.5);
  }
  int paid = 0;
};

TEST_F(PlacementCountersTest, TheDailyCapsOpenAgainTheNextDayButTheFreeHintsCapDoesNot) {
  StartAndOpenTheGate();
  RewardOffers::FreeGold = [this](int) { ++paid; };
  RewardOffers::FreeTip = [this] { ++paid; };
  for (int view = 0; view < 12; ++view) {
    RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
    RewardVideoAbt::Get("freeitem_video").CheckAndShow("FreeItem_Watch");
  }
  EXPECT_EQ(paid, 20);  // ten of each, then the caps
  EXPECT_FALSE(RewardVideoAbt::Get("freecoin_video").CheckTime());
  EXPECT_FALSE(RewardVideoAbt::Get("freeitem_video").CheckTime());
  PlayerPrefs::SetInt("levelclear_intcount", 10);

  StartAndOpenTheGate();  // later the same day: still capped
  EXPECT_FALSE(RewardVideoAbt::Get("freecoin_video").CheckTime());

  clock.set(engine::DateTime::from_fields(2026, 3, 16, 9, 0, 0));
  StartAndOpenTheGate();
  EXPECT_TRUE(RewardVideoAbt::Get("freecoin_video").CheckTime());
  EXPECT_EQ(InsertAbt::Get("levelclear_int").Count(), 0);
  EXPECT_FALSE(RewardVideoAbt::Get("freeitem_video").CheckTime());
  EXPECT_EQ(PlayerPrefs::GetInt("freeitem_videocount", 0), 10);
}

}  // namespace
}  // namespace wordwheel::testing
