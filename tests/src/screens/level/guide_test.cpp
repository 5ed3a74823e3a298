#include "src/screens/level/guide.h"

#include <algorithm>
#include <cmath>

#include "src/screens/level/guide_tips.h"
#include "src/daily/daily_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel {
namespace {

// A spot of the level panel's background, away from the board, the wheel and the buttons.
constexpr engine::Vec2 kBlank{-3.2f, -1.2f};
constexpr float kNear = 0.1f;

class GuideTest : public testing::LevelFixture {
 protected:
  ~GuideTest() override { DailyScene::Bo_DailyChallenge = false; }

  // A player still in the teaching levels, with the how-to-play pages of chapter 1 behind them.
  void PlayGuided(const std::string& lvid, int chapter2 = 0) {
    settings.set_int("Chapter1", 6);
    settings.set_int("Chapter2", chapter2);
    PlayLevel(lvid);
  }
  engine::Vec2 BlankPx() { return input->camera().world_to_screen(kBlank); }
  void TapBlank() {
    ASSERT_EQ(input->raycast_top(BlankPx())->name(), "BG");
    pointer.press(BlankPx());
    Step();
    pointer.release_at(BlankPx());
    Step();
  }
  Guide& guide() { return *Guide::instance; }
  bool FingerShown() { return guide().IsShowing(); }
  engine::Vec3 FingerAt() { return guide().guide->transform().position(); }
  static bool Near(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; }
  // Steps frame by frame, at most `seconds`, until the finger shows; false if it never does.
  bool StepUntilFingerShows(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      Step();
      if (FingerShown()) return true;
    }
    return false;
  }
  bool IsOpen(SceneName name) {
    const auto& open = SceneManager::SceneList;
    return std::find(open.begin(), open.end(), name) != open.end();
  }
};

TEST_F(GuideTest, FiveSecondsAfterTheLastTouchTheFingerSlidesOverTheFirstWordAndAgainEveryFiveSeconds) {
  PlayGuided("1_1");
  const std::vector<Letter*> act = LettersFor("act");  // the first row's word
  ASSERT_EQ(act.size(), 3u);
  TapBlank();

  RunSeconds(4.9);
  EXPECT_FALSE(FingerShown());
  ASSERT_TRUE(StepUntilFingerShows(0.2));
  EXPECT_TRUE(Near(FingerAt(), act[0]->transform().position()));
  // Straight from letter to letter, 0.5 s a letter: through the second letter, on the last at 1.5 s.
  float closest_to_second = 1e9f;
  for (int frame = 0; frame < 87; ++frame) {  // 1.45 s
    Step();
    const engine::Vec3 at = FingerAt(), c = act[1]->transform().position();
    closest_to_second = std::min(closest_to_second, std::hypot(at.x - c.x, at.y - c.y));
  }
  EXPECT_LT(closest_to_second, kNear);
  EXPECT_TRUE(guide().guide1.is_active());
  RunSeconds(0.05);
  EXPECT_FALSE(guide().guide1.is_active());
  EXPECT_TRUE(Near(FingerAt(), act[2]->transform().position()));
  EXPECT_TRUE(FingerShown());  // fading out
  RunSeconds(0.25);
  EXPECT_FALSE(FingerShown());

  // The timer restarted when it fired: the next slide comes 5 s after the first.
  RunSeconds(5.0 - 1.5 - 0.25 - 0.1);
  EXPECT_FALSE(FingerShown());
  ASSERT_TRUE(StepUntilFingerShows(0.2));
  EXPECT_TRUE(Near(FingerAt(), act[0]->transform().position()));
}

TEST_F(GuideTest, APressAnywhereHidesTheFingerAtOnceAndTheCountStartsFromTheRelease) {
  PlayGuided("1_1");
  TapBlank();
  RunSeconds(5.5);
  ASSERT_TRUE(FingerShown());

  pointer.press(BlankPx());
  Step();
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(guide().guide1.is_active());
  RunSeconds(8.0);  // held: no count runs
  EXPECT_FALSE(FingerShown());
  pointer.release_at(BlankPx());
  Step();
  RunSeconds(4.9);
  EXPECT_FALSE(FingerShown());
  EXPECT_TRUE(StepUntilFingerShows(0.2));
}

TEST_F(GuideTest, TheFingerShowsOnlyUntilLevelFiveOfChapterTwoIsCompletedInDailyLevelsToo) {
  struct Case {
    int chapter2;
    bool daily;
    bool shown;
  };
  for (const Case& c : {Case{5, false, true}, Case{6, false, false}, Case{5, true, true}, Case{6, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "Chapter2 " << c.chapter2 << (c.daily ? " daily" : ""));
    settings.delete_all();
    PlayGuided("1_2", c.chapter2);
    if (c.daily) {
      DailyScene::Bo_DailyChallenge = true;
      BuildHere("4_1");
    }
    TapBlank();
    RunSeconds(4.9);
    EXPECT_EQ(StepUntilFingerShows(0.2), c.shown);
    if (c.shown) {
      // The first row's word, hidden or not: "ate" in the daily level, "dog" in 1_2.
      const std::vector<Letter*> word = LettersFor(c.daily ? "ate" : "dog");
      EXPECT_TRUE(Near(FingerAt(), word[0]->transform().position()));
    }
    DailyScene::Bo_DailyChallenge = false;
  }
}

TEST_F(GuideTest, ATickWhileTheLevelPanelIsClosedShowsNothing) {
  PlayGuided("1_1");
  TapBlank();
  // The panel closes 4.7 s after the touch, just before the tick; the timer goes on ticking.
  RunSeconds(4.2);
  SceneManager::instance->ChangeTo(SceneName::Home);
  RunSeconds(0.6);
  ASSERT_FALSE(Find("Game")->active_self());
  RunSeconds(6.0);
  EXPECT_FALSE(FingerShown());
}

TEST_F(GuideTest, TeachingLevelsOpenTheirDialogAtEveryBuildUntilTheyAreWon) {
  struct Case {
    const char* lvid;
    const char* progress_key;
    int progress;
    std::optional<SceneName> opens;
  };
  const Case cases[] = {
      {"1_1", "Chapter1", 1, SceneName::Explanation}, {"1_1", "Chapter1", 2, std::nullopt},
      {"1_3", "Chapter1", 3, SceneName::Explanation}, {"1_3", "Chapter1", 4, std::nullopt},
      {"2_5", "Chapter2", 5, SceneName::Explanation}, {"2_5", "Chapter2", 6, std::nullopt},
      {"7_1", "Chapter7", 1, SceneName::ThemeTip},    {"7_1", "Chapter7", 2, std::nullopt},
      {"8_1", "Chapter8", 1, SceneName::DailyTip},    {"8_1", "Chapter8", 2, std::nullopt},
      {"17_1", "Chapter17", 0, SceneName::ThemeTip},  {"17_1", "Chapter17", 2, std::nullopt},
      {"25_1", "Chapter25", 1, SceneName::ThemeTip},  {"25_1", "Chapter25", 2, std::nullopt},
      {"1_2", "Chapter1", 0, std::nullopt},
  };
  PlayLevel("1_2");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lvid << " with " << c.progress_key << " " << c.progress);
    settings.set_int(c.progress_key, c.progress);
    const std::vector<SceneName> before = SceneManager::SceneList;
    BuildHere(c.lvid);
    const std::vector<SceneName>& after = SceneManager::SceneList;
    if (c.opens) {
      ASSERT_EQ(after.size(), before.size() + 1);
      EXPECT_EQ(after.back(), *c.opens);
      SceneManager::instance->CloseScene(*c.opens);
      RunSeconds(0.3);
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

class RateUsOfferTest : public GuideTest {
 protected:
  // A new run of the game on the same store: the build count starts again.
  void PlayNewRun(const std::string& lvid) {
    GameScene::isFirst = 0;
    PlayLevel(lvid);
  }
};

TEST_F(RateUsOfferTest, TheOfferComesFromChapterSevenLevelFiveOnNotAtTheFirstBuildAndOnceADay) {
  settings.set_int("Chapter7", 5);
  PlayNewRun("1_2");
  EXPECT_FALSE(IsOpen(SceneName::RateUs));
  BuildHere("1_2");
  EXPECT_TRUE(IsOpen(SceneName::RateUs));
  EXPECT_EQ(settings.get_int("NeedCheck", 0), 1);
  SceneManager::instance->CloseScene(SceneName::RateUs);
  RunSeconds(0.3);
  BuildHere("1_2");
  EXPECT_FALSE(IsOpen(SceneName::RateUs));

  // The next day the roll-over clears the mark; again not at the first build of the run.
  clock.advance(24 * 3600);
  PlayNewRun("1_2");
  EXPECT_EQ(settings.get_int("NeedCheck", 1), 0);
  EXPECT_FALSE(IsOpen(SceneName::RateUs));
  BuildHere("1_2");
  EXPECT_TRUE(IsOpen(SceneName::RateUs));
}

TEST_F(RateUsOfferTest, NoOfferBeforeChapterSevenLevelFiveNorAfterThePlayerHasRated) {
  struct Case {
    int chapter7;
    int has_rate;
  };
  for (const Case& c : {Case{4, 0}, Case{6, 1}}) {
    SCOPED_TRACE(::testing::Message() << "Chapter7 " << c.chapter7 << " HasRate " << c.has_rate);
    settings.delete_all();
    settings.set_int("Chapter7", c.chapter7);
    settings.set_int("HasRate", c.has_rate);
    PlayNewRun("1_2");
    BuildHere("1_2");
    BuildHere("1_2");
    EXPECT_FALSE(IsOpen(SceneName::RateUs));
    EXPECT_EQ(settings.get_int("NeedCheck", 0), 0);
  }
}

}  // namespace
}  // namespace wordwheel
