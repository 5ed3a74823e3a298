/*
 * Checks how a banner configuration takes its hide-cycle numbers from successive fetches: Get
 * reads the service again, and the reference from the first Get shows the new values.
 */
#include "src/services/ads/banner_abt.h"

#include <gtest/gtest.h>

#include "tests/src/services/ads/abt_test_fixture.h"

namespace wordwheel {
namespace {

using BannerAbtTest = AbtTest;

TEST_F(BannerAbtTest, TheHideCycleIsOffUntilConfiguredAndBackToZeroOnANonInteger) {
  const BannerAbt& banner = BannerAbt::Get("menu_banner");
  EXPECT_EQ(banner.hiddenCdSeconds, 0);
  EXPECT_EQ(banner.hiddenSeconds, 0);
  EXPECT_EQ(banner.hiddenMaxTimes, 0);

  service_.set("menu_banner", R"({"hiddenCdSeconds":40,"hiddenSeconds":"20","hiddenMaxTimes":3})");
  BannerAbt::Get("menu_banner");
  EXPECT_EQ(banner.hiddenCdSeconds, 40);
  EXPECT_EQ(banner.hiddenSeconds, 20);
  EXPECT_EQ(banner.hiddenMaxTimes, 3);

  // The unreadable value drops its own field to zero, while hiddenCdSeconds, absent from this
  // fetch, keeps its earlier 40.
  service_.set("menu_banner", R"({"hiddenSeconds":"twenty"})");
  BannerAbt::Get("menu_banner");
  EXPECT_EQ(banner.hiddenSeconds, 0);
  EXPECT_EQ(banner.hiddenCdSeconds, 40);
}

}  // namespace
}  // namespace wordwheel
