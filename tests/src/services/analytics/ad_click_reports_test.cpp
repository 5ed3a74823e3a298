// Taps on ads, as the ad SDK reports them to the home screen once it is up.
#include <gtest/gtest.h>

#include "src/services/ads/ad_sdk.h"
#include "src/services/analytics/analytics_records.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

class AdClickReportsTest : public GameFixture {
 protected:
  AdClickReportsTest() { AnalyticsRecords::Connect(&records); }
  CapturedAnalytics records;
};

TEST_F(AdClickReportsTest, BannerAndInterstitialTapsAreCountedAndVideoTapsAreNot) {
  Start();
  Step();
  AdSdk::BannerClicked.raise("menu_banner", "click");
  AdSdk::InterstitialClicked.raise("levelclear_int", "click");
  AdSdk::InterstitialClicked.raise("wakeup_int", "click");
  AdSdk::RewardedVideoClicked.raise("freecoin_video", "click");
  EXPECT_EQ(records.CountOf("af_NEW_BRA_CLICK"), 1);
  EXPECT_EQ(records.CountOf("af_NEW_IL_CLICK"), 2);
  EXPECT_EQ(records.CountOf("af_NEW_RDA_CLICK"), 0);
  EXPECT_TRUE(lines.contains("ZunGA Event = af_NEW_IL_CLICK"));
}

TEST_F(AdClickReportsTest, ANewStartJoinsTheNoticesOnceMore) {
  Start();
  Step();
  Start();  // the last scene's home screen is gone with its world
  Step();
  AdSdk::BannerClicked.raise("menu_banner", "click");
  EXPECT_EQ(records.CountOf("af_NEW_BRA_CLICK"), 1);
}

}  // namespace
}  // namespace wordwheel::testing
