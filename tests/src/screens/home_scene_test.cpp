/*
 * Drives the home screen through the fixture's simulated game: a test writes the start
 * configuration, the settings or the clock, calls Start(), lets frames pass, then reads the
 * screen's objects, the store and the log. What must be known at the start is written before
 * Start(). Covered are the gate that holds back the buttons, the change to the level, the gift box
 * countdown and the lock on the daily challenge.
 */
#include "src/screens/home_scene.h"

#include "engine/ui/animator.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class HomeSceneTest : public testing::GameFixture {
 protected:
  // Looked up at the call and not kept, because some tests call Start() again and a stored
  // reference could belong to the run before.
  HomeScene& home() { return *scene.home.get(); }
  engine::CanvasGroup& buttons() { return *home().gameBtns.get(); }
};

TEST_F(HomeSceneTest, TheGateOpensAtTheFirstTickOnceTheStartConfigurationHasArrived) {
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  Step();
  EXPECT_FALSE(buttons().blocks_raycasts());
  EXPECT_FLOAT_EQ(buttons().alpha(), 0);
  // Just over one second, enough for the first tick. The buttons take touches as soon as the gate
  // opens, while their alpha still needs the next 0.3 s to reach 1.
  RunSeconds(1.05);
  EXPECT_TRUE(home().GateOpen());
  EXPECT_TRUE(GameManager::DataLoaded());
  EXPECT_TRUE(buttons().blocks_raycasts());
  EXPECT_FALSE(home().loading->active_self());
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(buttons().alpha(), 1);
  // 15 is the day of the month on the fixture's clock, March 15.
  EXPECT_EQ(settings.get_int("CheckDay", 0), 15);
  EXPECT_EQ(settings.get_int("NewDay", 0), 15);
}

TEST_F(HomeSceneTest, WithoutAConfigurationTheGateOpensAfterThirtyTicks) {
  Start();
  RunSeconds(29.5);
  EXPECT_FALSE(home().GateOpen());
  Tap("Home/GameBtns/Play");  // the buttons take no touch yet
  RunSeconds(1.0);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
  RunSeconds(1.0);
  EXPECT_TRUE(home().GateOpen());
}

TEST_F(HomeSceneTest, PlayChangesToTheLevelAndBuildsTheStoredCurrentLevel) {
  abtest.configs["game_start"] = R"({"open": 1})";
  // A level without a how-to-play page, so that nothing opens over the level panel.
  settings.set_int("First", 1);
  ReachLevel("1_2");
  Start();
  // Covers the first tick and the fade of the buttons, so that the tap lands on a button that
  // takes touches.
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(1.0);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_EQ(GameScene::BuildLvid, "1_2");
  EXPECT_TRUE(lines.contains("ZunGA Event = Home_Play"));
}

TEST_F(HomeSceneTest, TheGiftBoxOpensAtNoonAndSixAndCountsDownUntilThen) {
  using engine::DateTime;
  struct Case {
    DateTime now;
    DateTime next;
  };
  const Case cases[] = {
      {DateTime::from_fields(2026, 3, 15, 11, 59, 59), DateTime::from_fields(2026, 3, 15, 12, 0, 0)},
      {DateTime::from_fields(2026, 3, 15, 12, 0, 0), DateTime::from_fields(2026, 3, 15, 18, 0, 0)},
      {DateTime::from_fields(2026, 3, 15, 18, 0, 0), DateTime::from_fields(2026, 3, 16, 12, 0, 0)},
  };
  // A slot's own hour already belongs to the next slot: 12:00:00 gives 18:00, and 18:00:00 gives
  // noon of the following day.
  for (const Case& c : cases) EXPECT_EQ(HomeScene::CheckNectTime(c.now), c.next) << c.now.to_string();
  // 3723 is 1 * 3600 + 2 * 60 + 3. Below an hour the hours field is dropped, so 3599 shows as
  // 59:59.
  EXPECT_EQ(HomeScene::TimeFormat(3723), "01:02:03");
  EXPECT_EQ(HomeScene::TimeFormat(3599), "59:59");

  Start();  // 11:00 on a fresh store: the box waits for noon
  Step();
  EXPECT_EQ(settings.get_string("efftime"), std::to_string(DateTime::from_fields(2026, 3, 15, 12, 0, 0).ticks()));
  EXPECT_EQ(home().timeText->text(), "01:00:00");
  EXPECT_EQ(home().boxegg->current_state(), "eggAni");
  // Opened too early, the box shows a toast and must leave the stored time alone, or the player
  // would lose the noon reward.
  home().OpenBox();
  RunSeconds(0.1);
  EXPECT_EQ(home().Text_Tip->text(), "Daily Rewards preparing");
  EXPECT_EQ(settings.get_string("efftime"), std::to_string(DateTime::from_fields(2026, 3, 15, 12, 0, 0).ticks()));
  clock.set(DateTime::from_fields(2026, 3, 15, 12, 0, 1));
  Step();
  EXPECT_EQ(home().timeText->text(), "Tap!");
  EXPECT_EQ(home().boxegg->current_state(), "eggCanGet");
  home().OpenBox();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  EXPECT_EQ(settings.get_string("efftime"), std::to_string(DateTime::from_fields(2026, 3, 15, 18, 0, 0).ticks()));
}

TEST_F(HomeSceneTest, TheDailyButtonIsLockedUntilChapterEightAndItsDotHidesAtFiveClears) {
  struct Case {
    int chapter8;
    int cleared_today;
    bool lock;
    bool dot;
  };
  for (const Case c : {Case{0, 0, true, false}, Case{1, 0, false, true}, Case{1, 5, false, false}}) {
    settings.set_int("Chapter8", c.chapter8);
    settings.set_int("DailyLv20260315", c.cleared_today);
    // Start() runs after the settings of the case are in place. The last case leaves the daily
    // challenge unlocked with five clears, which the call after the loop relies on.
    Start();
    Step();
    EXPECT_EQ(home().lockText->active_self(), c.lock);
    EXPECT_EQ(home().RedTipObj->active_self(), c.dot);
  }
  home().ToDailyScene();
  RunSeconds(0.1);
  EXPECT_EQ(home().Text_Tip->text(), "");  // unlocked: no toast, the change starts
  settings.set_int("Chapter8", 0);
  Start();
  Step();
  home().ToDailyScene();
  // Chapters of five levels put the first level of chapter 8 at 7 * 5 + 1 = 36.
  EXPECT_EQ(home().Text_Tip->text(), "UNLOCK AT LEVEL 36");
}

TEST_F(HomeSceneTest, ATapOnTheLockedDailyChallengeSaysOnScreenWhichLevelOpensIt) {
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  EXPECT_EQ(Find("Home/GameBtns/ToDailyScene/LockPlate/LockText")->get_component<engine::Text>()->text(),
            "UNLOCK AT LEVEL 36");
  EXPECT_EQ(ToastSays(), "");
  Tap("Home/GameBtns/ToDailyScene");
  RunSeconds(0.3);
  EXPECT_EQ(ToastSays(), "UNLOCK AT LEVEL 36");
  // A refused tap must not be logged as an entry to the daily challenge.
  EXPECT_FALSE(lines.contains("ZunGA Event = Home_Daily_challenge"));
  RunSeconds(1.0);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
}

}  // namespace
}  // namespace wordwheel
