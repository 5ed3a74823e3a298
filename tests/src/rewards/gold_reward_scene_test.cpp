// The lucky spin, opened and spun as a player does: its prize table, its reels, its payout, the
// chapter gift it pays and the doubling offer that follows it.
#include "src/rewards/gold_reward_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "src/rewards/free_gold_tip_scene.h"
#include "src/screens/home_scene.h"
#include "src/screens/success_scene.h"
#include "tests/src/rewards/reward_fixture.h"

namespace wordwheel::testing {
namespace {

// Opens the lucky spin, presses its button and follows the prize from the draw through the reels
// to the balance. The press draws the prize, the reels stop one after another, the coins are paid,
// and the dialog closes later. Tests that need a known prize replace draw_prize between the
// opening and the press; the others check the range the real draw must keep to. Where the spin was
// opened from decides what surrounds it: the daily bonus at home, the chapter gift on the
// level-clear panel, or the doubling offer.
class LuckySpinTest : public RewardFixture {
 protected:
  GoldRewardScene& spin() { return *SceneManager::instance->PanelAs<GoldRewardScene>(SceneName::GoldReward); }
  void OpenWithPrize(int prize) {
    Open(SceneName::GoldReward);
    spin().draw_prize = [prize](SpinKind, int, int) { return prize; };
  }
  void PressSpin() { Tap("GoldReward/Board/Btn_Spin"); }
  engine::GameObject& Row(int k) {
    // Two rows share a reel: Row1 and Row4, for example, are both in Reel1, since 4 % 3 is 1.
    return *Find("GoldReward/Board/Reels/Reel" + std::to_string(k % 3) + "/Window/Row" + std::to_string(k));
  }
};

TEST(PrizeRangeTest, TheRangeFollowsTheSituationTheBalanceAndTheChapter) {
  struct Case {
    SpinKind kind;
    int gold;
    int chapter;
    int min, max;
  };
  // The pairs sit on both sides of each limit: 119 and 120 coins, chapters 10 and 11. The daily
  // bonus keeps to 70..89 for a poor player even in chapter 40, so its range does not follow the
  // chapter there.
  const Case cases[] = {
      {SpinKind::DailyBonus, 119, 1, 70, 89},     {SpinKind::DailyBonus, 120, 1, 30, 69},
      {SpinKind::DailyBonus, 0, 40, 70, 89},      {SpinKind::ChapterReward, 119, 10, 50, 59},
      {SpinKind::ChapterReward, 120, 10, 30, 49}, {SpinKind::ChapterReward, 119, 11, 30, 49},
      {SpinKind::ChapterReward, 120, 11, 20, 49}, {SpinKind::ChapterReward, 500, 12, 20, 49},
  };
  for (const Case& c : cases) {
    const GoldPrizeRange r = PrizeRange(c.kind, c.gold, c.chapter);
    EXPECT_EQ(r.min, c.min) << c.gold << " coins, chapter " << c.chapter;
    EXPECT_EQ(r.max, c.max) << c.gold << " coins, chapter " << c.chapter;
    // The fixed seed repeats the same draws on each run. The widest range has 40 values, 30..69,
    // so 400 draws are plenty to meet both ends.
    engine::Random random(7);
    bool saw_min = false, saw_max = false;
    for (int i = 0; i < 400; ++i) {
      const int prize = DrawPrize(c.kind, c.gold, c.chapter, random);
      ASSERT_GE(prize, c.min);
      ASSERT_LE(prize, c.max);
      saw_min |= prize == c.min;
      saw_max |= prize == c.max;
    }
    EXPECT_TRUE(saw_min && saw_max) << "both ends of " << c.min << ".." << c.max << " are drawn";
  }
}

TEST_F(LuckySpinTest, AChapterSpinPaysFromItsRangeAndReportsIt) {
  struct Case {
    int gold;
    int chapter;
    int min, max;
  };
  for (const Case& c : {Case{119, 10, 50, 59}, Case{120, 10, 30, 49}, Case{119, 11, 30, 49}, Case{120, 11, 20, 49}}) {
    // Starts afresh for each case, which is why the record counts below are 1 on each pass and do
    // not add up.
    StartInLevel(c.gold, c.chapter);
    Open(SceneName::GoldReward);
    EXPECT_FALSE(Active("GoldReward/Board/DaiylTip"));
    PressSpin();
    // Longer than the 5.1 s a spin takes from the press to the closing of its dialog.
    RunSeconds(5.5);
    const int paid = GameManager::Gold() - c.gold;
    EXPECT_GE(paid, c.min) << c.gold << " coins, chapter " << c.chapter;
    EXPECT_LE(paid, c.max) << c.gold << " coins, chapter " << c.chapter;
    EXPECT_EQ(records.CountOf("ChapterCL_Spin"), 1);
    EXPECT_EQ(CoinFlowRecords("Chapter_Claer_reward"), 1);
  }
}

TEST_F(LuckySpinTest, FromTheHomeScreenItIsTheDailyBonus) {
  StartAtHome(100);
  Open(SceneName::GoldReward);
  EXPECT_TRUE(Active("GoldReward/Board/DaiylTip"));
  EXPECT_TRUE(spin().Img_Title->override_sprite().valid == spin().Sp_Daily.valid);
  PressSpin();
  RunSeconds(5.5);
  // With 100 coins the balance is below 120, so the daily range is 70..89 and the sum lies in
  // 170..189.
  EXPECT_GE(GameManager::Gold(), 170);
  EXPECT_LE(GameManager::Gold(), 189);
  EXPECT_EQ(records.CountOf("DailyBonus_Spin"), 1);
  EXPECT_EQ(CoinFlowRecords("Chapter_Claer_reward"), 0);
}

TEST_F(LuckySpinTest, APrizeOf57StopsTheReelsOn7Then5Then0AndIsPaidOnceBeforeTheDialogCloses) {
  StartInLevel(200, 3);
  OpenWithPrize(57);
  EXPECT_EQ(TextOf("GoldReward/Board/Reels/Reel0/Window/Row0/Text"), "0");
  PressSpin();
  EXPECT_FALSE(Active("GoldReward/Board/Btn_Spin"));
  EXPECT_TRUE(spin().Bo_Rolling);

  // Frame by frame from the press: when each reel settles for good, and when the coins arrive.
  const int digits[3] = {7, 5, 0};
  double stopped_at[3] = {-1, -1, -1};
  double paid_at = -1, closed_at = -1;
  int payouts = 0, last_gold = GameManager::Gold();
  const int frames = static_cast<int>(std::lround(6.0 / kStep));
  for (int f = 1; f <= frames; ++f) {
    Step();
    const double t = f * static_cast<double>(kStep);
    for (int reel = 0; reel < 3; ++reel) {
      // Both conditions are needed: a row may carry the right digit while it still moves, or rest
      // at 0 with another digit on it.
      const bool still = Row(reel).transform().local_position().y == 0.0f &&
                         TextOf("GoldReward/Board/Reels/Reel" + std::to_string(reel) + "/Window/Row" +
                                std::to_string(reel) + "/Text") == std::to_string(digits[reel]);
      // Movement after a match wipes the time noted, so what remains at the end is the start of
      // the last rest and not a digit passing by.
      if (!still) stopped_at[reel] = -1;
      else if (stopped_at[reel] < 0) stopped_at[reel] = t;
    }
    if (GameManager::Gold() != last_gold) {
      ++payouts;
      EXPECT_EQ(GameManager::Gold() - last_gold, 57);
      last_gold = GameManager::Gold();
      paid_at = t;
    }
    // Keeps the first frame in which another scene is current; later frames do not move the time.
    if (closed_at < 0 && SceneManager::CurrentScene() != SceneName::GoldReward) closed_at = t;
  }
  // Changes are seen only after a whole step, so a time may be read up to a frame late. One and a
  // half frames allow for that and for rounding.
  const double frame = kStep * 1.5;
  // The reels stop 0.6 s apart, the payout comes 1.2 s after the last one, and the dialog closes
  // 1.5 s after the payout.
  EXPECT_NEAR(stopped_at[0], 1.2, frame);
  EXPECT_NEAR(stopped_at[1], 1.8, frame);
  EXPECT_NEAR(stopped_at[2], 2.4, frame);
  EXPECT_FALSE(spin().Bo_Rolling);
  EXPECT_EQ(payouts, 1);
  EXPECT_NEAR(paid_at, 3.6, frame);
  EXPECT_NEAR(closed_at, 5.1, frame);
  EXPECT_FALSE(Active("GoldReward"));
}

TEST_F(LuckySpinTest, TheSpinButtonStartsOneSpinPerOpeningAndAReopeningStartsAgainFrom000) {
  StartInLevel(0, 2);
  OpenWithPrize(50);
  PressSpin();
  // The button is hidden after the press, so the second start has to go past it. A balance of 50
  // and not 100 shows that it was ignored.
  spin().Spin();  // a second start in the same opening
  RunSeconds(5.5);
  EXPECT_EQ(GameManager::Gold(), 50);
  Open(SceneName::GoldReward);
  EXPECT_TRUE(Active("GoldReward/Board/Btn_Spin"));
  for (int reel = 0; reel < 3; ++reel) {
    EXPECT_EQ(TextOf("GoldReward/Board/Reels/Reel" + std::to_string(reel) + "/Window/Row" + std::to_string(reel) +
                     "/Text"),
              "0");
    EXPECT_EQ(Row(reel).transform().local_position().y, 0.0f);
    // The second row of each reel must wait above the window again. Left where the last spin
    // ended, it would not match the 0 resting at height 0.
    EXPECT_FLOAT_EQ(Row(reel + 3).transform().local_position().y, GoldRewardScene::kRowAbove);
  }
}

TEST_F(LuckySpinTest, TheDoublingOfferFollowsFromChapter6WithTheSamePrize) {
  // The two sides of the limit: after chapter 5 no offer may open, and from chapter 6 it opens
  // with the 45 just won in place of the usual 59.
  for (int chapter : {5, 6}) {
    StartInLevel(300, chapter);
    OpenWithPrize(45);
    PressSpin();
    RunSeconds(5.5);
    EXPECT_EQ(Active("FreeGoldTip"), chapter >= 6) << "chapter " << chapter;
    if (chapter < 6) continue;
    EXPECT_EQ(TextOf("FreeGoldTip/Board/coinText"), "45");
    EXPECT_FALSE(Active("FreeGoldTip/Board/normalText"));
    EXPECT_TRUE(Active("FreeGoldTip/Board/doubleText"));
    EXPECT_EQ(TextOf("FreeGoldTip/Board/doubleText"), "Watch a video to get more coins ");
    EXPECT_FALSE(FreeGoldTipScene::instance->isdaily);
  }
}

TEST_F(LuckySpinTest, TheChapterGiftSpinWritesItsPrizeOnTheLevelClearPanelAndRestoresItsTip) {
  StartInLevel(40, 1, "1_5");
  SceneManager::instance->OpenScene(SceneName::Success);  // the last level of chapter 1 is won
  RunSeconds(0.5);
  SuccessScene& clear = *SuccessScene::instance;
  ASSERT_TRUE(clear.ChapterGift->active_self());
  Tap("Success");  // opens the gift; the lucky spin follows its clip
  RunSeconds(1.0);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  // Returns 53 only for a chapter reward in chapter 2, the chapter that follows the one just
  // cleared. With other arguments the text would read +0, so the check below covers what the draw
  // is told as well.
  spin().draw_prize = [](SpinKind kind, int, int chapter) { return kind == SpinKind::ChapterReward && chapter == 2 ? 53 : 0; };
  EXPECT_EQ(clear.Text_Tip->text(), "");
  PressSpin();
  // The prize is written on the panel right after the press, long before the payout at 3.6 s.
  RunSeconds(0.1);
  EXPECT_EQ(clear.Text_ChapterReward->text(), "+53");
  EXPECT_FALSE(clear.GiftObj->active_self());
  EXPECT_EQ(CoinFlowRecords("Chapter_Claer_reward"), 1);
  RunSeconds(5.5);
  // 40 + 53, paid while the dialog was open; the panel's tip, empty during the spin, is back once
  // it has closed.
  EXPECT_EQ(GameManager::Gold(), 93);
  EXPECT_EQ(clear.Text_Tip->text(), "Tap to continue");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
}

// The spin after 1_3 writes its prize on the gift's coin text too; the gift of the chapter clear
// that follows must not show that old prize before its own spin has drawn one.
TEST_F(LuckySpinTest, TheChapterGiftShowsNoPrizeUntilItsOwnSpinHasDrawnOne) {
  StartInLevel(40, 1, "1_3");
  auto clear_level = [&](const char* lvid) {
    // The setting tells the success scene which level was won, so it has to be written before the
    // scene opens.
    settings.set_string("CurrentLevel", lvid);
    SceneManager::instance->OpenScene(SceneName::Success);
    RunSeconds(0.5);
  };
  clear_level("1_3");
  // After 1_3 the spin opens without a tap on a gift.
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  // Differs from the 54 used later, so a prize left over from this spin could be told apart.
  spin().draw_prize = [](SpinKind, int, int) { return 59; };
  PressSpin();
  RunSeconds(5.5);  // paid and closed
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Success);
  Tap("Success");
  RunSeconds(1.0);

  clear_level("1_5");
  SuccessScene& clear = *SuccessScene::instance;
  ASSERT_TRUE(clear.ChapterGift->active_self());
  EXPECT_EQ(clear.Text_Tip->text(), "Tap to open");
  EXPECT_EQ(clear.Text_ChapterReward->text(), "");
  Tap("Success");
  RunSeconds(1.0);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  EXPECT_EQ(clear.Text_ChapterReward->text(), "") << "the gift has opened, its spin not spun yet";
  spin().draw_prize = [](SpinKind, int, int) { return 54; };
  PressSpin();
  RunSeconds(0.1);
  EXPECT_EQ(clear.Text_ChapterReward->text(), "+54");
}

TEST_F(LuckySpinTest, ABalanceNearTheLargestIntStopsThereInsteadOfWrapping) {
  // 10 below the limit, a prize of 57 would pass it by 47; the balance must end on the limit
  // exactly.
  const int near_max = std::numeric_limits<int>::max() - 10;
  StartInLevel(near_max, 2);
  OpenWithPrize(57);
  PressSpin();
  RunSeconds(5.5);
  EXPECT_EQ(GameManager::Gold(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace wordwheel::testing
