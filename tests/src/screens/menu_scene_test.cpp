// The pause menu as the player opens it from the level panel's menu button, in chapter play and in
// daily play: which buttons show, the daily challenge's lock before chapter 8, every button's
// event, sound and way on, and the review prompt a second after going home.
#include "src/screens/menu_scene.h"

#include <algorithm>
#include <string>

#include "src/daily/daily_scene.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

class PauseMenuTest : public PanelFixture {
 protected:
  // The flag is static and outlives the fixture, so a daily case would otherwise leave daily mode
  // on for the next test.
  ~PauseMenuTest() override { DailyScene::Bo_DailyChallenge = false; }

  // Plays 1_1 and opens the menu; in daily mode as the daily screen's play button leaves it.
  void OpenMenu(bool daily) {
    // The daily screen's own first-visit help is not what these tests look at.
    settings.set_int("DailyHelp", 0);
    PlayLevel("1_1");
    // Set after PlayLevel and before the tap, so the board is still that of 1_1 but the menu opens
    // in the wanted mode.
    DailyScene::Bo_DailyChallenge = daily;
    TapAndWait("Game/Btn_Menu");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Menu);
  }
  // Looks at whether the button accepts input, apart from the lock picture, so that a lock which
  // is drawn but does not block, or the reverse, is noticed.
  bool DailyButtonTakesTaps() {
    return Find("Menu/Board/RecommendObj/dailyBtn")->get_component<engine::Button>()->interactable();
  }
};

TEST_F(PauseMenuTest, TheDailyChallengeButtonIsLockedUntilChapterEightIsReached) {
  struct Case {
    const char* name;
    // -1000 is only a marker in this table and is never written to the settings. The stored values
    // 0 and -3 must lock the button just as a missing key does; 1 unlocks it.
    int chapter8;  // -1000: not stored
    bool locked;
  };
  for (const Case& c : {Case{"never reached", -1000, true}, Case{"stored as 0", 0, true},
                        Case{"a damaged negative value", -3, true}, Case{"reached", 1, false}}) {
    SCOPED_TRACE(c.name);
    // Each round starts from an empty store, so no Chapter8 value is carried over from the case
    // before.
    settings.delete_all();
    if (c.chapter8 != -1000) settings.set_int("Chapter8", c.chapter8);
    OpenMenu(false);
    EXPECT_EQ(Shown("Menu/Board/RecommendObj/dailyBtn/locked"), c.locked);
    EXPECT_EQ(DailyButtonTakesTaps(), !c.locked);

    // Marked once the menu is open, so events from starting the level and opening the menu are not
    // counted.
    const std::size_t events = LogMark();
    TapAndWait("Menu/Board/RecommendObj/dailyBtn", 1.0);
    if (c.locked) {
      // A tap on the locked button must do nothing at all: no event is reported and the menu stays
      // the current scene.
      EXPECT_TRUE(EventsSince(events).empty());
      EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Menu);
    } else {
      EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"LevelPause_DailyChallenge"}));
      EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Daily);
      EXPECT_FALSE(IsOpen(SceneName::Menu));
    }
  }
}

TEST_F(PauseMenuTest, ChapterPlayShowsTheChapterMapAndTheDailySuggestionAndDailyPlayTheWayBack) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "chapter");
    settings.delete_all();
    OpenMenu(daily);
    // The two ways out exclude each other: the chapter map with the daily suggestion in chapter
    // play, Btn_Daily in daily play. The buttons in the loop below show in both modes.
    EXPECT_EQ(Shown("Menu/Board/Btn_Chapter"), !daily);
    EXPECT_EQ(Shown("Menu/Board/RecommendObj"), !daily);
    EXPECT_EQ(Shown("Menu/Board/Btn_Daily"), daily);
    for (const char* always : {"Resume", "Home", "Themes", "Settings", "Close"})
      EXPECT_TRUE(Shown(std::string("Menu/Board/") + always)) << always;
  }
}

// The board holds what it shows: without the daily suggestion (daily play) it ends under the last
// row of buttons instead of keeping an empty lower half.
TEST_F(PauseMenuTest, TheBoardEndsJustBelowItsLowestButtonInChapterAndInDailyPlay) {
  // Takes the lower edge of the object's own rectangle into world space, so that edges of objects
  // with different parents and scales can be compared.
  auto bottom_of = [](const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    return t.transform_point({0, t.rect_min().y, 0}).y;
  };
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "chapter");
    settings.delete_all();
    OpenMenu(daily);
    // OpenMenu has waited only half a second; this further second lets the panel come to rest
    // before its edges are measured.
    RunSeconds(1.0);
    const engine::GameObject& board = *Find("Menu/Board");
    const float board_h =
        board.transform().transform_point({0, board.transform().rect_max().y, 0}).y - bottom_of(board);
    // Starts above any real edge, so the first shown button replaces it. Hidden buttons are
    // skipped, which is why the daily suggestion's button does not count in daily play.
    float lowest = 1e9f;
    for (const char* button :
         {"Resume", "Home", "Btn_Chapter", "Btn_Daily", "Themes", "Settings", "RecommendObj/dailyBtn"})
      if (Shown(std::string("Menu/Board/") + button))
        lowest = std::min(lowest, bottom_of(*Find(std::string("Menu/Board/") + button)));
    // The gap is measured against the board's own height: on a board 10 units high it must be
    // above 0 and below 1.5.
    const float gap = lowest - bottom_of(board);
    EXPECT_GT(gap, 0) << "the lowest button stands on the board";
    EXPECT_LT(gap, board_h * 0.15f) << "an empty strip of the board under the lowest button";
  }
}

TEST_F(PauseMenuTest, EveryButtonReportsItsModesEventPlaysItsSoundAndLeadsOn) {
  struct Case {
    const char* button;
    bool daily;
    const char* event;
    int sound;
    SceneName top;     // the newest open panel 0.9 s later
    bool menu_stays;   // the menu is still open under it
  };
  // Btn_Chapter and Btn_Daily appear once each because each shows in one mode only; the other
  // buttons are tried in both. Only Themes opens over the menu, and the rest close it.
  const Case cases[] = {
      {"Close", false, "ChallengePause_CloseX", 1, SceneName::Game, false},
      {"Close", true, "ChallengePlayCL_TapToContinue", 1, SceneName::Game, false},
      {"Resume", false, "LevelPause_Resume", 0, SceneName::Game, false},
      {"Resume", true, "ChallengePause_Resume", 0, SceneName::Game, false},
      {"Home", false, "LevelPause_Home", 0, SceneName::Home, false},
      {"Home", true, "ChallengePause_Home", 0, SceneName::Home, false},
      {"Btn_Chapter", false, "LevelPause_Chapters", 0, SceneName::Chapter, false},
      {"Btn_Daily", true, "ChallengePause_ToChallenge", 0, SceneName::Daily, false},
      {"Themes", false, "LevelPause_Themes", 0, SceneName::Theme, true},
      {"Themes", true, "ChallengePause_Themes", 0, SceneName::Theme, true},
      {"Settings", false, "LevelPause_Settings", 5, SceneName::Settings, false},
      {"Settings", true, "ChallengePause_Settings", 5, SceneName::Settings, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.daily ? " in daily play" : " in chapter play"));
    settings.delete_all();
    settings.set_int("Chapter8", 1);
    OpenMenu(c.daily);
    const std::size_t events = LogMark();
    const std::size_t sounds = SoundMark();
    // 0.9 s is long enough for the next panel to open, yet ends before the review prompt that
    // comes a second after going home and would otherwise be the newest panel in the Home cases.
    TapAndWait(std::string("Menu/Board/") + c.button, 0.9);
    // The whole list is compared, so a second event from the same tap fails too. For sounds only
    // the first is compared, which leaves room for others started after the button's own.
    EXPECT_EQ(EventsSince(events), (std::vector<std::string>{c.event}));
    ASSERT_FALSE(SoundsSince(sounds).empty());
    EXPECT_EQ(SoundsSince(sounds).front(), c.sound);
    EXPECT_EQ(SceneManager::CurrentScene(), c.top);
    EXPECT_EQ(IsOpen(SceneName::Menu), c.menu_stays);
  }
}

TEST_F(PauseMenuTest, HomeOpensTheReviewPromptOneSecondLaterUnlessThePlayerFollowedItBefore) {
  // A stored OceanTip of 1 stands for a player who followed the prompt before. The store is
  // emptied first, so the other round has no such key.
  for (const bool followed : {false, true}) {
    SCOPED_TRACE(followed ? "followed before" : "never followed");
    settings.delete_all();
    if (followed) settings.set_int("OceanTip", 1);
    OpenMenu(false);
    // The wait stops just short of the second: nothing may be open at about 0.95 s, and the
    // further 0.1 s below carries the clock past 1 s.
    TapAndWait("Menu/Board/Home", 0.95);
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
    EXPECT_FALSE(IsOpen(SceneName::OceanTip));
    RunSeconds(0.1);
    EXPECT_EQ(IsOpen(SceneName::OceanTip), !followed);
    if (!followed) {
      EXPECT_EQ(SceneManager::LastScene(), SceneName::Home) << "over the home screen";
    }
    RunSeconds(2);
    // Counting entries, not just looking for one, shows that two more seconds do not put a second
    // prompt on the list.
    EXPECT_EQ(std::count(SceneManager::SceneList.begin(), SceneManager::SceneList.end(), SceneName::OceanTip),
              followed ? 0 : 1)
        << "the timer fires once";
  }
}

}  // namespace
}  // namespace wordwheel::testing
