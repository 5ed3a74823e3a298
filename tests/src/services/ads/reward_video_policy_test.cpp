/*
 * Follows a rewarded request from the call to the payment. The fixture hangs recorders on the
 * RewardOffers hooks; a test asks for a placement, raises the SDK notices by hand and then
 * compares the payments, the stored count and the T0O and T0R records. The request in progress
 * listens to the notices, so their order and a second request decide who is paid. The desktop
 * variant swaps in the SDK that grants by itself.
 */
#include <gtest/gtest.h>

#include "src/core/util/player_prefs.h"
#include "src/services/ads/desktop_ad_sdk.h"
#include "src/services/ads/reward_video_abt.h"
#include "tests/src/services/ads/ad_policy_fixture.h"

namespace wordwheel {
namespace {

using Strings = std::vector<std::string>;

// Every payment the offers received, as "FreeGold(59)", "FreeTip()", "ClickGold(250)".
class RewardedPolicyTest : public AdPolicyTest {
 protected:
  // The hooks are global and capture this fixture; the base destructor clears them, so none stays
  // behind for the next test.
  explicit RewardedPolicyTest(engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
      : AdPolicyTest(platform) {
    RewardOffers::FreeGold = [this](int coins) { paid.push_back("FreeGold(" + std::to_string(coins) + ")"); };
    RewardOffers::FreeTip = [this] { paid.push_back("FreeTip()"); };
    RewardOffers::ClickGold = [this](int coins) {
      paid.push_back("ClickGold(" + std::to_string(coins) + ")");
    };
  }
  // The id is deliberately no real placement: the running request reacts to the notice itself,
  // whatever id it carries.
  static void Grant() { RecordingAdSdk::Report(AdSdk::RewardGranted, "any", "granted"); }
  static void Click() { RecordingAdSdk::Report(AdSdk::RewardClicked, "any", "clicked"); }
  Strings paid;
};

TEST_F(RewardedPolicyTest, AGrantedViewPaysOnceCountsOnceAndReportsIt) {
  sdk.reward_ready = true;
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  EXPECT_EQ(sdk.calls, Strings{"show_reward(freecoin_video)"});
  // T0O is written when the video is requested, T0R only once the request is settled.
  EXPECT_EQ(Reports("T0O"), Strings{"I:Game_Watch`R:1`S:0"});
  RecordingAdSdk::Report(AdSdk::RewardOpened, "freecoin_video", "opened");
  EXPECT_TRUE(paid.empty());
  Grant();
  // Payment, count and T0R record all stay at one after the second grant.
  Grant();  // an SDK that reports twice still pays once
  RecordingAdSdk::Report(AdSdk::RewardClosed, "freecoin_video", "closed");
  EXPECT_EQ(paid, Strings{"FreeGold(59)"});
  EXPECT_EQ(PlayerPrefs::GetInt("freecoin_videocount", 0), 1);
  EXPECT_EQ(Reports("T0R"), Strings{"I:Game_Watch`R:1`E:1`S:0"});
}

TEST_F(RewardedPolicyTest, NothingIsPaidWithoutAGrant) {
  struct Case {
    const char* name;
    bool ready;
    const char* config;
    int stored_count;
    const char* sdk_report;  // "abandoned" or none
    const char* t0r;         // the closing report, or none
  };
  // The abandoned view is the one case without a T0R record; the others close with the reason in
  // E. The stored count must come out unchanged in each.
  const Case cases[] = {
      {"no video", false, "{}", 0, nullptr, "I:Game_Watch`R:0`E:noAdv`S:0"},
      {"abandoned", true, "{}", 0, "abandoned", nullptr},
      {"switched off", true, R"({"open":0})", 0, nullptr, "I:Game_Watch`R:1`E:close`S:0"},
      {"at its cap", true, R"({"maxTimes":10})", 10, nullptr, "I:Game_Watch`R:1`E:maxTimes`S:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys absent from a fetch keep their value, so without this reset the last case could still
    // be switched off and report close instead of maxTimes.
    TarnAbtConfigBase::ResetAll();
    AdSdk::ResetForTests();
    AdSdk::Connect(&sdk);
    records.clear();
    sdk.calls.clear();
    sdk.reward_ready = c.ready;
    sdk.configs["freecoin_video"] = c.config;
    PlayerPrefs::SetInt("freecoin_videocount", c.stored_count);
    RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
    if (c.sdk_report) RecordingAdSdk::Report(AdSdk::RewardAbandoned, "freecoin_video", c.sdk_report);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("freecoin_videocount", 0), c.stored_count);
    EXPECT_EQ(Reports("T0R"), c.t0r ? Strings{c.t0r} : Strings{});
    // CheckTime gives the same answer as the request: 10 stored views against a cap of 10 leave
    // none, and the SDK is never asked.
    if (std::string(c.name) == "at its cap") {
      EXPECT_FALSE(RewardVideoAbt::Get("freecoin_video").CheckTime());
      EXPECT_EQ(sdk.CountOf("show_reward"), 0);
    }
  }
}

TEST_F(RewardedPolicyTest, EachFlowPaysItsOwnOffer) {
  struct Case {
    const char* name;
    const char* id;
    int flow;  // 0 CheckAndShow, 1 CheckAndShowSpinDouble, 2 CheckAndShowClickAD
    bool click_then_grant;
    Strings expected;
  };
  // The two doubling flows pass 0 coins to FreeGold, while the download variant passes its default
  // of 250 to ClickGold. Each case has its own id, so its stored count starts at 0.
  const Case cases[] = {
      {"free hint", "freeitem_video", 0, false, {"FreeTip()"}},
      {"shuffle hint", "shuffle_video", 0, false, {"FreeTip()"}},
      {"spin double", "spindouble_video", 1, false, {"FreeGold(0)"}},
      {"daily double", "dailydouble_video", 1, false, {"FreeGold(0)"}},
      {"download variant pays on the click", "freecoin_video", 2, true, {"ClickGold(250)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paid.clear();
    records.clear();
    sdk.reward_ready = true;
    RewardVideoAbt& abt = RewardVideoAbt::Get(c.id);
    if (c.flow == 0) abt.CheckAndShow("Label");
    if (c.flow == 1) abt.CheckAndShowSpinDouble("Label");
    if (c.flow == 2) abt.CheckAndShowClickAD("Label");
    // The click settles the download variant, so the grant after it adds no payment, count or
    // record.
    if (c.click_then_grant) Click();
    Grant();
    EXPECT_EQ(paid, c.expected);
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(c.id) + "count", 0), 1);
    EXPECT_EQ(Reports("T0R"), Strings{"I:Label`R:1`E:1`S:0"});
  }
}

TEST_F(RewardedPolicyTest, AClickIsReportedByEveryFlowAndPaysOnlyTheDownloadVariant) {
  sdk.reward_ready = true;
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  Click();
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(records.CountOf("af_NEW_RDA_CLICK"), 1);
  EXPECT_TRUE(lines.contains("=============af_NEW_RDA_CLICK=============="));

  // This request replaces the first one, so the grant below can pay neither of them.
  RewardVideoAbt::Get("freecoin_video").CheckAndShowClickAD("Game_Watch");
  Grant();  // the download variant is not paid for watching
  EXPECT_TRUE(paid.empty());
  // Both clicks are reported, which with the earlier one makes 3 records, but the offer is paid
  // once.
  Click();
  Click();
  EXPECT_EQ(paid, Strings{"ClickGold(250)"});
  EXPECT_EQ(records.CountOf("af_NEW_RDA_CLICK"), 3);
}

TEST_F(RewardedPolicyTest, ARequestWhoseHooksWereReplacedHearsNothingMore) {
  sdk.reward_ready = true;
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  RewardVideoAbt::Get("freeitem_video").CheckAndShow("FreeItem_Watch");
  // The second request took over the notices: the single grant pays the hint, and the coin offer
  // neither pays nor counts.
  Grant();
  EXPECT_EQ(paid, Strings{"FreeTip()"});
  EXPECT_EQ(PlayerPrefs::GetInt("freecoin_videocount", 0), 0);
}

TEST_F(RewardedPolicyTest, TheOfferPaysWhatWasConfiguredWhenItWasAskedFor) {
  sdk.reward_ready = true;
  sdk.configs["freecoin_video"] = R"({"randomCoins":"75"})";
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  // The amount was fixed at 75 when the video was requested; this new value of 10 is fetched
  // before the grant and must not change it.
  sdk.configs["freecoin_video"] = R"({"randomCoins":10})";
  RewardVideoAbt::Get("freecoin_video");  // a refresh while the video plays
  Grant();
  EXPECT_EQ(paid, Strings{"FreeGold(75)"});
}

class DesktopRewardedTest : public RewardedPolicyTest {
 protected:
  // Runs after the base constructor has connected the recording SDK and after desktop is built, so
  // the replacement points to a finished object.
  DesktopRewardedTest() : RewardedPolicyTest(engine::RuntimePlatform::Other) { AdSdk::Connect(&desktop); }
  DesktopAdSdk desktop;
};

TEST_F(DesktopRewardedTest, TheDesktopGrantsAtOnceAndCounts) {
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  EXPECT_EQ(paid, Strings{"FreeGold(59)"});
  EXPECT_EQ(PlayerPrefs::GetInt("freecoin_videocount", 0), 1);
  // R is 0 because no video is ready on the desktop, yet the request is granted and settles with
  // E:1 during the call.
  EXPECT_EQ(Reports("T0O"), Strings{"I:Game_Watch`R:0`S:0"});
  EXPECT_EQ(Reports("T0R"), Strings{"I:Game_Watch`R:0`E:1`S:0"});
  // Ten stored views reach the default cap, so the next request pays nothing and the list keeps
  // its single entry.
  PlayerPrefs::SetInt("freecoin_videocount", 10);
  EXPECT_FALSE(RewardVideoAbt::Get("freecoin_video").CheckTime());
  RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");
  EXPECT_EQ(paid.size(), 1u);
}

}  // namespace
}  // namespace wordwheel
