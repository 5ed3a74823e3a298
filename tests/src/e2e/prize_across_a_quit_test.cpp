// A lucky spin the game hands out (the chapter gift, the spin after 1_3, the home screen's gift box)
// is the player's from that
// moment: a quit at any point before its payout brings it back at the next start, with the prize it
// had already drawn, and a quit after the payout brings nothing back. Played as a player plays:
// the last answers slid over the wheel, the level-clear panel and the gift tapped, the spin pressed;
// a quit is the game torn down and started again on the same store.
#include <string>

#include "engine/core/date_time.h"
#include "src/core/game_manager.h"
#include "src/rewards/gold_reward_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel {
namespace {

class PrizeAcrossAQuitTest : public testing::LevelFixture {
 protected:
  static constexpr int kStartGold = 72;

  // Where in the spin's road the game is quit.
  enum class QuitAt { LevelClearShown, GiftOpening, ReelsRolling, JustPaid };

  // A returning player at `lvid`, the last level before the spin, with 72 coins; the level is won.
  void WinLevelBeforeTheSpin(const std::string& lvid, int progress_of_chapter_one) {
    settings.set_int("Chapter1", progress_of_chapter_one);
    settings.set_int("Chapter2", 0);
    settings.set_int("Gold", kStartGold);
    PlayLevel(lvid);
    TapThroughToTheNextLevel(3);  // the how-to-play page of 1_3
    ASSERT_EQ(GameScene::BuildLvid, lvid);
    for (const std::string_view answer : GameScene::CurrentGameData->Answers) Spell(std::string(answer));
    RunSeconds(2.0);  // the win, the board going, the level-clear panel
  }
  bool SpinOpen() { return SceneManager::CurrentScene() == SceneName::GoldReward; }
  GoldRewardScene& Spin() { return *SceneManager::instance->PanelAs<GoldRewardScene>(SceneName::GoldReward); }
  void PressSpin() { Tap("GoldReward/Board/Btn_Spin"); }
  void Quit() { Start(); }
  // The next start, up to the home screen's open gate.
  void StartAgain() {
    Quit();
    RunSeconds(1.5);
  }
};

TEST_F(PrizeAcrossAQuitTest, AChapterPrizeDrawnOrOwedBeforeAQuitIsPaidOnceAtTheNextStart) {
  struct Case {
    const char* level;
    int progress;  // "Chapter1" before the win
    bool gift;     // the spin comes from the chapter gift (else it opens with the level clear)
    QuitAt quit_at;
    int level_coins;  // the reward word's coins of the won level
  };
  const Case cases[] = {
      {"1_5", 5, true, QuitAt::LevelClearShown, 0},   {"1_5", 5, true, QuitAt::GiftOpening, 0},
      {"1_5", 5, true, QuitAt::ReelsRolling, 0},      {"1_5", 5, true, QuitAt::JustPaid, 0},
      {"1_3", 3, false, QuitAt::LevelClearShown, 15}, {"1_3", 3, false, QuitAt::ReelsRolling, 15},
      {"1_3", 3, false, QuitAt::JustPaid, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " quit at " + std::to_string(static_cast<int>(c.quit_at)));
    settings.delete_all();
    WinLevelBeforeTheSpin(c.level, c.progress);
    const int gold_before_spin = kStartGold + c.level_coins;
    int drawn = 0;
    if (c.quit_at != QuitAt::LevelClearShown) {
      if (c.gift) {
        Tap("Success");  // the gift opens; the spin comes 0.5 s later
        RunSeconds(0.2);
      }
      if (c.quit_at != QuitAt::GiftOpening) {
        RunSeconds(0.6);
        ASSERT_TRUE(SpinOpen());
        PressSpin();
        RunSeconds(c.quit_at == QuitAt::ReelsRolling ? 2.0 : 3.8);
        drawn = Spin().Prize();
        ASSERT_GE(drawn, 50);
        ASSERT_LE(drawn, 59);
      }
    }
    if (c.quit_at == QuitAt::JustPaid) {
      ASSERT_EQ(GameManager::Gold(), gold_before_spin + drawn);
    }

    StartAgain();
    if (c.quit_at == QuitAt::JustPaid) {
      EXPECT_FALSE(SpinOpen());
      EXPECT_EQ(GameManager::Gold(), gold_before_spin + drawn);
      continue;
    }
    ASSERT_TRUE(SpinOpen()) << "the spin owed opens at the next start ";
    EXPECT_EQ(GameManager::Gold(), gold_before_spin);
    EXPECT_FALSE(Find("GoldReward/Board/DaiylTip")->active_in_hierarchy())
        << "a chapter reward, not the daily bonus";
    PressSpin();
    RunSeconds(5.5);
    const int paid = GameManager::Gold() - gold_before_spin;
    if (drawn != 0) {
      EXPECT_EQ(paid, drawn) << "the prize drawn before the quit, not a new draw";
    }
    EXPECT_GE(paid, 50);
    EXPECT_LE(paid, 59);

    StartAgain();
    EXPECT_FALSE(SpinOpen()) << "paid once";
    EXPECT_EQ(GameManager::Gold(), gold_before_spin + paid);
  }
}

TEST_F(PrizeAcrossAQuitTest, TheGiftBoxSpinOpenedOrDrawnBeforeAQuitIsPaidOnceAtTheNextStart) {
  enum class Quit { SpinOpen, ReelsRolling, JustPaid };
  for (const Quit quit : {Quit::SpinOpen, Quit::ReelsRolling, Quit::JustPaid}) {
    SCOPED_TRACE("quit at " + std::to_string(static_cast<int>(quit)));
    settings.delete_all();
    PastTeaching();
    ReachLevel("5_1");
    abtest.configs["game_start"] = R"({"open": 1})";
    settings.set_int("Gold", kStartGold);
    // The box has been ready since midnight.
    settings.set_string("efftime",
                        std::to_string(engine::DateTime::from_fields(2026, 3, 15, 0, 0, 0).ticks()));
    StartAgain();
    Tap("Home/GameBtns/OpenBox");
    RunSeconds(0.6);
    ASSERT_TRUE(SpinOpen());
    int drawn = 0;
    if (quit != Quit::SpinOpen) {
      PressSpin();
      RunSeconds(quit == Quit::ReelsRolling ? 2.0 : 3.8);
      drawn = Spin().Prize();
      ASSERT_GT(drawn, 0);
    }

    StartAgain();
    if (quit == Quit::JustPaid) {
      EXPECT_FALSE(SpinOpen());
      EXPECT_EQ(GameManager::Gold(), kStartGold + drawn);
      continue;
    }
    ASSERT_TRUE(SpinOpen()) << "the gift the box handed out opens at the next start";
    EXPECT_TRUE(Find("GoldReward/Board/DaiylTip")->active_in_hierarchy()) << "still the daily bonus";
    EXPECT_EQ(GameManager::Gold(), kStartGold);
    PressSpin();
    RunSeconds(5.5);
    const int paid = GameManager::Gold() - kStartGold;
    if (drawn != 0) {
      EXPECT_EQ(paid, drawn) << "the prize drawn before the quit, not a new draw";
    }
    EXPECT_GE(paid, 30);
    EXPECT_LE(paid, 89);

    StartAgain();
    EXPECT_FALSE(SpinOpen()) << "paid once";
    EXPECT_EQ(GameManager::Gold(), kStartGold + paid);
    Tap("Home/GameBtns/OpenBox");
    RunSeconds(0.6);
    EXPECT_FALSE(SpinOpen()) << "the box waits for its next opening time";
  }
}

}  // namespace
}  // namespace wordwheel
