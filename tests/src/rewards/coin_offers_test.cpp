// The free-coin and free-hint offers and the coin flight, met as a player meets them in a level:
// the buttons that open them, the watch and close buttons, and what the ad policy pays.
#include "src/rewards/free_gold_tip_scene.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "src/rewards/free_tip_tip_scene.h"
#include "src/rewards/reward_effect.h"
#include "src/screens/level/game_scene.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/recording_ad_sdk.h"
#include "src/services/ads/reward_video_abt.h"
#include "tests/src/rewards/reward_fixture.h"

namespace wordwheel::testing {
namespace {

// Plays the free-coin offers through their buttons. A tap in the level opens a dialog, the reward
// raises GameManager::Gold() at once, and the coin flight then counts the labels up before the
// dialog closes itself. Which dialog opens depends on the freecoin_video settings, so a test that
// wants others changes them before it starts the level. The phone test also connects the recording
// SDK before that start and reports the advertisement's events by hand.
class CoinOffersTest : public RewardFixture {
 protected:
  // With ifShowDownload at 0 the button opens FreeGoldTip; with 1 it opens ClickGoldTip.
  CoinOffersTest() { abtest.configs["freecoin_video"] = R"({"ifShowDownload": 0})"; }
  // The game goes before the phone's ad SDK a test may connect.
  ~CoinOffersTest() override {
    world.reset();
    // The connected SDK may be this object's own member, which is destroyed as soon as this body
    // ends.
    AdSdk::Connect(nullptr);
  }
  FreeGoldTipScene& offer() { return *SceneManager::instance->PanelAs<FreeGoldTipScene>(SceneName::FreeGoldTip); }
  RewardEffect& effect() { return *Find("FreeGoldTip")->get_component<RewardEffect>(); }
  void TapFreeCoins() {
    Tap("Game/Btn_FreeCoins");
    RunSeconds(0.3);
  }
  RecordingAdSdk sdk;  // connected only by the tests that play on a phone
};

TEST_F(CoinOffersTest, TheOrdinaryOfferPays59WithTheCoinFlightAndClosesItself) {
  StartInLevel(100);
  TapFreeCoins();
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::FreeGoldTip);
  EXPECT_EQ(TextOf("FreeGoldTip/Board/coinText"), "59");
  EXPECT_TRUE(Active("FreeGoldTip/Board/normalText"));
  EXPECT_FALSE(Active("FreeGoldTip/Board/doubleText"));

  Tap("FreeGoldTip/Board/Btn_Watch");  // the desktop grants a rewarded view at once
  // 100 + 59: the balance is whole before any coin has flown, so the flight changes labels and not
  // the sum.
  EXPECT_EQ(GameManager::Gold(), 159);
  EXPECT_EQ(CoinFlowRecords("FreeCoins"), 1);
  EXPECT_EQ(records.CountOf("FreeHints_Watch"), 1);
  EXPECT_EQ(RewardVideoAbt::Get("freecoin_video").Count(), 1);
  EXPECT_EQ(TextOf("Game/CoinBoard/Text_Gold"), "100");  // the level's label counts them in with the flight

  // The flight's own counter counts up from the old balance and never back.
  std::vector<int> shown;
  int most_coins = 0;
  for (int f = 0; f < 100; ++f) {
    Step();
    shown.push_back(std::stoi(TextOf("FreeGoldTip/GoldCG/Text_Gold")));
    most_coins = std::max(most_coins, effect().CoinsInFlight());
  }
  EXPECT_EQ(most_coins, RewardEffect::kCoinsPerBurst);
  // The first sample is taken one frame after the payout and still has to show the old balance, so
  // the count may not start with a jump.
  EXPECT_EQ(shown.front(), 100);
  EXPECT_EQ(shown.back(), 159);
  for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_GE(shown[i], shown[i - 1]);
  EXPECT_EQ(effect().CoinsInFlight(), 0);
  EXPECT_EQ(Find("FreeGoldTip/GoldCG")->get_component<engine::CanvasGroup>()->alpha(), 0.0f);
  RunSeconds(0.3);  // closed 1.5 s after the reward, then its fade
  EXPECT_FALSE(Active("FreeGoldTip"));
  EXPECT_EQ(GameManager::Gold(), 159);
}

TEST_F(CoinOffersTest, CloseIsIgnoredWhilePayingAndWorksWhileIdle) {
  StartInLevel(0);
  TapFreeCoins();
  Tap("FreeGoldTip/Board/Btn_Watch");
  Tap("FreeGoldTip/Board/Close");
  // Called directly as well as through the button, so the refusal while paying must hold on both
  // ways in.
  offer().Close();
  RunSeconds(0.5);
  EXPECT_TRUE(Active("FreeGoldTip"));
  EXPECT_EQ(records.CountOf("FreeHints_CloseX"), 0);
  // Together with the 0.5 s above this makes 2 s, enough for the 1.5 s wait after the reward and
  // the fade.
  RunSeconds(1.5);
  EXPECT_FALSE(Active("FreeGoldTip"));

  TapFreeCoins();
  Tap("FreeGoldTip/Board/Close");
  RunSeconds(0.5);
  EXPECT_FALSE(Active("FreeGoldTip"));
  // One record for two taps on Close: the tap refused while paying left none.
  EXPECT_EQ(records.CountOf("FreeHints_CloseX"), 1);
  EXPECT_EQ(GameManager::Gold(), 59);
}

TEST_F(CoinOffersTest, TheDoublingModeLastsUntilTheDialogCloses) {
  StartInLevel(10);
  Open(SceneName::FreeGoldTip);
  // Sets the prize to 45 for this opening, so 10 becomes 55, and the view is counted under
  // spindouble_video. After the dialog has closed, the next opening must be back at 59 with the
  // ordinary text.
  offer().SetDowble(45, false);
  Tap("FreeGoldTip/Board/Btn_Watch");
  EXPECT_EQ(GameManager::Gold(), 55);
  EXPECT_EQ(RewardVideoAbt::Get("spindouble_video").Count(), 1);
  RunSeconds(2.0);
  Open(SceneName::FreeGoldTip);
  EXPECT_EQ(TextOf("FreeGoldTip/Board/coinText"), "59");
  EXPECT_TRUE(Active("FreeGoldTip/Board/normalText"));
  EXPECT_FALSE(Active("FreeGoldTip/Board/doubleText"));
}

TEST_F(CoinOffersTest, TheEleventhOfferOfADayIsRefusedWithTheMessage) {
  StartInLevel(0);
  // Each round waits 2 s so that the dialog has closed itself before the next tap. Ten payouts of
  // 59 make the 590 checked below.
  for (int i = 0; i < 10; ++i) {
    TapFreeCoins();
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::FreeGoldTip) << "offer " << i + 1;
    Tap("FreeGoldTip/Board/Btn_Watch");
    RunSeconds(2.0);
  }
  EXPECT_EQ(GameManager::Gold(), 590);
  TapFreeCoins();
  // The refusal leaves the player in the level, with the message shown there and no dialog opened.
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_EQ(TextOf("Game/Tran_Tip/Text_Tip"), GameScene::kTipNoFreeCoins);
}

TEST_F(CoinOffersTest, TheRemoteDefaultOpensTheAdClickVariantWhichPaysOnTheTap) {
  abtest.configs["freecoin_video"] = R"({"ifShowDownload": 1})";
  StartInLevel(0);
  TapFreeCoins();
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::ClickGoldTip);
  EXPECT_EQ(TextOf("ClickGoldTip/Board/coinText"), "250");
}

TEST_F(CoinOffersTest, OnAPhoneTheAdClickVariantPaysWhenTheAdvertisementIsTapped) {
  abtest.configs["freecoin_video"] = R"({"ifShowDownload": 1})";
  application.platform = engine::RuntimePlatform::Android;
  sdk.reward_ready = true;
  sdk.configs["game_start"] = R"({"open": 1})";
  sdk.configs["freecoin_video"] = R"({"ifShowDownload": 1})";
  // Connected before the level starts and after the answers of the SDK have been filled in.
  AdSdk::Connect(&sdk);
  StartInLevel(10);
  TapFreeCoins();
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::ClickGoldTip);
  Tap("ClickGoldTip/Board/Btn_Watch");
  // A granted view alone pays nothing in this variant. The click reported next brings the 250,
  // from 10 to 260.
  RecordingAdSdk::Report(AdSdk::RewardGranted, "freecoin_video", "granted");  // watched, not tapped
  EXPECT_EQ(GameManager::Gold(), 10);
  RecordingAdSdk::Report(AdSdk::RewardClicked, "freecoin_video", "clicked");
  EXPECT_EQ(GameManager::Gold(), 260);
  EXPECT_EQ(CoinFlowRecords("FreeCoins"), 1);
  Tap("ClickGoldTip/Board/Close");  // paying: ignored
  RunSeconds(0.5);
  EXPECT_TRUE(Active("ClickGoldTip"));
  RunSeconds(1.5);
  EXPECT_FALSE(Active("ClickGoldTip"));
}

TEST_F(CoinOffersTest, ABadRemoteCoinAmountFallsBackToItsDefault) {
  // A negative number, one beyond the range of int, and a text in place of a number. Each is put
  // in both amounts, which must fall back separately to 59 and 250.
  for (const char* bad : {"-5", "1000000000000", "\"many\""}) {
    abtest.configs["freecoin_video"] =
        std::string(R"({"ifShowDownload": 0, "randomCoins": )") + bad + R"(, "downloadFreeCoins": )" + bad + "}";
    StartInLevel(100);
    EXPECT_EQ(RewardVideoAbt::Get("freecoin_video").randomCoins, 59) << bad;
    EXPECT_EQ(RewardVideoAbt::Get("freecoin_video").downloadFreeCoins, 250) << bad;
    TapFreeCoins();
    EXPECT_EQ(TextOf("FreeGoldTip/Board/coinText"), "59") << bad;
    Tap("FreeGoldTip/Board/Btn_Watch");
    EXPECT_EQ(GameManager::Gold(), 159) << bad;
  }
}

TEST_F(CoinOffersTest, APayoutOnABalanceNearTheLargestIntDoesNotWrap) {
  // Adding 59 would pass the largest int by 56, so the payout must stop at that value, and the
  // flight's counter must end on it too.
  StartInLevel(std::numeric_limits<int>::max() - 3);
  TapFreeCoins();
  Tap("FreeGoldTip/Board/Btn_Watch");
  RunSeconds(2.0);
  EXPECT_EQ(GameManager::Gold(), std::numeric_limits<int>::max());
  EXPECT_EQ(TextOf("FreeGoldTip/GoldCG/Text_Gold"), std::to_string(std::numeric_limits<int>::max()));
}

class FreeHintOfferTest : public RewardFixture {
 protected:
  void Shuffle() {
    Tap("Game/Btn_Shuffle");
    RunSeconds(1.0);
  }
};

// The offer is tied to the count of shuffles: the first passes, the second opens it, and closing
// it unwatched does not bring it back on the third.
TEST_F(FreeHintOfferTest, TheSecondShuffleOpensTheOfferAndTheThirdDoesNot) {
  StartInLevel(0);
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::FreeTipTip);
  EXPECT_TRUE(FreeTipTipScene::isReorder);
  Tap("FreeTipTip/Board/Close");
  RunSeconds(0.5);
  EXPECT_EQ(records.CountOf("FreeItem_CloseX"), 1);
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
}

TEST_F(FreeHintOfferTest, AWatchedVideoGivesAHintWithoutTakingCoinsAndCloses) {
  StartInLevel(30);
  Shuffle();
  Shuffle();
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::FreeTipTip);
  // Read before the video, so that the check below sees the one hint it adds whatever the count
  // was. The coins stay at 30 because this hint is not bought.
  const int tips = PlayerPrefs::GetInt("TipCount", 0);
  Tap("FreeTipTip/Board/Btn_Watch");
  RunSeconds(0.5);
  EXPECT_EQ(PlayerPrefs::GetInt("TipCount", 0), tips + 1);
  EXPECT_EQ(GameManager::Gold(), 30);
  EXPECT_EQ(RewardVideoAbt::Get("shuffle_video").Count(), 1);
  EXPECT_FALSE(Active("FreeTipTip"));
  EXPECT_EQ(records.CountOf("FreeItem_Watch"), 1);
}

}  // namespace
}  // namespace wordwheel::testing
