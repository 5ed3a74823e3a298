/*
 * Checks the numbers of a rewarded offer: the defaults before any delivery, a fetch that sets them
 * all, and a later fetch that is partly unreadable. Integers are accepted in quotes too, as with
 * "80".
 */
#include "src/services/ads/reward_video_abt.h"

#include <gtest/gtest.h>

#include "tests/src/services/ads/abt_test_fixture.h"

namespace wordwheel {
namespace {

using RewardVideoAbtTest = AbtTest;

TEST_F(RewardVideoAbtTest, StartsWithTheOffersDefaultsAndReadsEveryKey) {
  const RewardVideoAbt& fresh = RewardVideoAbt::Get("freecoin_video");
  EXPECT_EQ(fresh.maxTimes, 10);
  EXPECT_EQ(fresh.randomCoins, 59);
  EXPECT_EQ(fresh.ifShowDownload, 1);
  EXPECT_EQ(fresh.downloadFreeCoins, 250);
  EXPECT_EQ(fresh.shuffleCount, 2);

  service_.set(
      "shuffle_video",
      R"({"maxTimes":3,"randomCoins":"80","ifShowDownload":0,"downloadFreeCoins":500,"shuffleCount":4})");
  const RewardVideoAbt& shuffle = RewardVideoAbt::Get("shuffle_video");
  EXPECT_EQ(shuffle.maxTimes, 3);
  EXPECT_EQ(shuffle.randomCoins, 80);
  EXPECT_EQ(shuffle.ifShowDownload, 0);
  EXPECT_EQ(shuffle.downloadFreeCoins, 500);
  EXPECT_EQ(shuffle.shuffleCount, 4);

  // A fraction, a boolean and a null are present but no integers, so these fields return to their
  // defaults instead of keeping 3, 80 and 4.
  service_.set("shuffle_video", R"({"maxTimes":2.5,"randomCoins":true,"shuffleCount":null})");
  RewardVideoAbt::Get("shuffle_video");
  EXPECT_EQ(shuffle.maxTimes, 10);
  EXPECT_EQ(shuffle.randomCoins, 59);
  EXPECT_EQ(shuffle.shuffleCount, 2);
  EXPECT_EQ(shuffle.downloadFreeCoins, 500);  // not in the later fetch: still configured
}

}  // namespace
}  // namespace wordwheel
