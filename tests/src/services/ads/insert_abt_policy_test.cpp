/*
 * Exercises the interstitial placements from request to report. A request either stops with a
 * reason in a T0S record, stays silent, or reaches the SDK, whose notices the test raises by hand
 * to complete the show. The stored count and the cooldown, measured on the stepped clock, carry
 * over from one request to the next. The wake-up placement is triggered by the background event
 * instead of a direct call.
 */
#include <gtest/gtest.h>

#include "src/core/util/player_prefs.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "tests/src/services/ads/ad_policy_fixture.h"

namespace wordwheel {
namespace {

class InterstitialPolicyTest : public AdPolicyTest {
 protected:
  void Ask() { InsertAbt::Get("levelclear_int").CheckAndShow("LevelClear_inAD"); }
  int Count() const { return PlayerPrefs::GetInt("levelclear_intcount", 0); }
};

TEST_F(InterstitialPolicyTest, EverySkipIsReportedWithItsReasonAndNothingIsShown) {
  struct Case {
    const char* name;
    const char* config;
    int stored_count;
    const char* expected;
  };
  // In the expected records R tells whether an ad was ready and E gives the reason. The last case
  // uses the lowest 32-bit int as its cap: a stored count of 1 must still be found above it.
  const Case cases[] = {
      {"switched off", R"({"open":0})", 0, "I:LevelClear_inAD`R:1`E:close"},
      {"never lucky", R"({"percent":0})", 0, "I:LevelClear_inAD`R:1`E:percent"},
      {"at its cap", R"({"maxTimes":10})", 10, "I:LevelClear_inAD`R:1`E:maxTimes"},
      {"a cap far below zero", R"({"maxTimes":-2147483648})", 1, "I:LevelClear_inAD`R:1`E:maxTimes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case configured, so that its switch or percentage cannot decide
    // this one.
    TarnAbtConfigBase::ResetAll();
    records.clear();
    sdk.calls.clear();
    sdk.interstitial_ready = true;
    sdk.configs["levelclear_int"] = c.config;
    PlayerPrefs::SetInt("levelclear_intcount", c.stored_count);
    Ask();
    Ask();  // a skip restarts nothing: the same reason every time
    EXPECT_EQ(Reports("T0S"), (std::vector<std::string>{c.expected, c.expected}));
    EXPECT_EQ(sdk.CountOf("show_interstitial"), 0);
    EXPECT_EQ(Count(), c.stored_count);
  }
}

TEST_F(InterstitialPolicyTest, AtOrBelowItsMinimumChapterThePlacementIsSilent) {
  // Chapter 6 equals the minimum and is stopped before the switch is looked at, so nothing is
  // recorded. At chapter 7 the request gets as far as the switch and reports close.
  sdk.configs["levelclear_int"] = R"({"minChapter":6,"open":0})";
  Ask();
  EXPECT_TRUE(records.records().empty());
  EXPECT_FALSE(lines.contains("34:LevelClear_inAD"));
  PlayerPrefs::SetInt("Chapter", 7);
  Ask();
  EXPECT_EQ(Reports("T0S"), std::vector<std::string>{"I:LevelClear_inAD`R:0`E:close"});
}

TEST_F(InterstitialPolicyTest, AShowCountsAndStartsTheCooldownOfSixtySeconds) {
  sdk.interstitial_ready = true;
  Ask();
  ASSERT_EQ(sdk.calls, std::vector<std::string>{"show_interstitial(levelclear_int)"});
  EXPECT_TRUE(Reports("T0S").empty());  // nothing is decided until the ad has played
  // The shown notice is what raises the count to 1 and writes the E:1 record; the request alone
  // did neither.
  RecordingAdSdk::Report(AdSdk::InterstitialShown, "levelclear_int", "shown");
  RecordingAdSdk::Report(AdSdk::InterstitialClosed, "levelclear_int", "closed");
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(lines.contains("placeId = levelclear_int msg = shown"));

  RunSeconds(60);  // exactly the cooldown: still within it
  Ask();
  // 61.5 s after the show the cooldown is over and the SDK is called a second time. No notice
  // follows, so no third record appears.
  RunSeconds(1.5);
  Ask();
  EXPECT_EQ(Reports("T0S"),
            (std::vector<std::string>{"I:LevelClear_inAD`R:1`E:1", "I:LevelClear_inAD`R:1`E:cdSeconds"}));
  EXPECT_EQ(sdk.CountOf("show_interstitial"), 2);
}

TEST_F(InterstitialPolicyTest, NoAdRestartsTheCooldownWithoutCounting) {
  Ask();  // nothing ready
  // The failed first attempt already started the cooldown, so the reason changes from noAdv to
  // cdSeconds.
  Ask();
  EXPECT_EQ(Reports("T0S"),
            (std::vector<std::string>{"I:LevelClear_inAD`R:0`E:noAdv", "I:LevelClear_inAD`R:0`E:cdSeconds"}));
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(lines.contains("not isInterstitialReady"));
  EXPECT_EQ(sdk.CountOf("show_interstitial"), 0);
}

TEST_F(InterstitialPolicyTest, OnlyTheRequestShownLastHearsTheSdk) {
  sdk.interstitial_ready = true;
  sdk.configs["levelclear_int"] = R"({"cdSeconds":0})";
  Ask();
  RunSeconds(2);
  InsertAbt::Get("wakeup_int").CheckAndShow("Awake_inAD");
  // The wake-up request came last, so this notice adds to its count and leaves the level-clear
  // count at 0.
  RecordingAdSdk::Report(AdSdk::InterstitialShown, "wakeup_int", "shown");
  EXPECT_EQ(Reports("T0S"), std::vector<std::string>{"I:Awake_inAD`R:1`E:1"});
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("wakeup_intcount", 0), 1);
}

TEST_F(InterstitialPolicyTest, TheWakeUpCheckRunsOnEveryTripToTheBackgroundAndWaitsThreeHours) {
  sdk.interstitial_ready = true;
  ZunAppReceiver::ApplicationDidEnterBackground.raise();  // the first one of a process may show at once
  EXPECT_TRUE(lines.contains("AwakenAD"));
  EXPECT_EQ(sdk.calls, std::vector<std::string>{"show_interstitial(wakeup_int)"});
  RecordingAdSdk::Report(AdSdk::InterstitialShown, "wakeup_int", "shown");
  RunSeconds(120);
  ZunAppReceiver::ApplicationDidEnterBackground.raise();
  EXPECT_EQ(Reports("T0S"),
            (std::vector<std::string>{"I:Awake_inAD`R:1`E:1", "I:Awake_inAD`R:1`E:cdSeconds"}));

  PlayerPrefs::SetInt("Bo_NoAdv", 0);  // the player bought no-ads
  records.clear();
  // 120 s and 10801 s together pass the 10800 s cooldown, so the silence can come only from the
  // purchase.
  clock.advance(10801);
  ZunAppReceiver::ApplicationDidEnterBackground.raise();
  EXPECT_TRUE(records.records().empty());
  EXPECT_EQ(sdk.CountOf("show_interstitial"), 1);
}

class DesktopInterstitialTest : public AdPolicyTest {
 protected:
  DesktopInterstitialTest() : AdPolicyTest(engine::RuntimePlatform::Other) {}
};

TEST_F(DesktopInterstitialTest, TheDesktopDecidesButShowsNothingAndHasNoWakeUpCheck) {
  sdk.interstitial_ready = true;
  InsertAbt::Get("levelclear_int").CheckAndShow("LevelClear_inAD");
  // The decision runs up to the point of showing, which this log line proves, but no SDK call or
  // record follows.
  EXPECT_TRUE(lines.contains("63:LevelClear_inAD"));
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_TRUE(Reports("T0S").empty());
  ZunAppReceiver::ApplicationDidEnterBackground.raise();
  EXPECT_FALSE(lines.contains("AwakenAD"));
}

}  // namespace
}  // namespace wordwheel
