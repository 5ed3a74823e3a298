/*
 * Checks the numbers an interstitial placement starts with and how a fetch replaces them. Defaults
 * depend on the id: the wake-up placement waits 10800 s, the level-clear one 60 s.
 */
#include "src/services/ads/insert_abt.h"

#include <gtest/gtest.h>

#include "tests/src/services/ads/abt_test_fixture.h"

namespace wordwheel {
namespace {

using InsertAbtTest = AbtTest;

TEST_F(InsertAbtTest, BeforeTheServiceDeliversAnythingTheDefaultsHoldAndWakeUpWaitsThreeHours) {
  const InsertAbt& wakeup = InsertAbt::Get("wakeup_int");
  EXPECT_EQ(wakeup.cdSeconds, 10800);
  EXPECT_EQ(wakeup.percent, 100);
  EXPECT_EQ(wakeup.maxTimes, 10);
  EXPECT_EQ(wakeup.minChapter, 0);
  EXPECT_TRUE(wakeup.open);
  EXPECT_EQ(InsertAbt::Get("levelclear_int").cdSeconds, 60);
}

TEST_F(InsertAbtTest, EveryKeyIsReadAndFallsBackToItsIdsDefaultWhenItIsNoInteger) {
  service_.set("wakeup_int", R"({"cdSeconds":600,"percent":"25","maxTimes":2,"minChapter":3})");
  InsertAbt& wakeup = InsertAbt::Get("wakeup_int");
  EXPECT_EQ(wakeup.cdSeconds, 600);
  EXPECT_EQ(wakeup.percent, 25);
  EXPECT_EQ(wakeup.maxTimes, 2);
  EXPECT_EQ(wakeup.minChapter, 3);

  // A word, a fraction, a fraction in quotes and empty text are no integers; the fields return to
  // the defaults, not to the 600, 25, 2 and 3 fetched before.
  service_.set("wakeup_int", R"({"cdSeconds":"soon","percent":0.5,"maxTimes":"2.5","minChapter":""})");
  InsertAbt::Get("wakeup_int");
  EXPECT_EQ(wakeup.cdSeconds, 10800);
  EXPECT_EQ(wakeup.percent, 100);
  EXPECT_EQ(wakeup.maxTimes, 10);
  EXPECT_EQ(wakeup.minChapter, 0);

  // 1.5 is not cut to 1.
  service_.set("levelclear_int", R"({"cdSeconds":1.5})");
  EXPECT_EQ(InsertAbt::Get("levelclear_int").cdSeconds, 60);
}

}  // namespace
}  // namespace wordwheel
