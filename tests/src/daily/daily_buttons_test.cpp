// Every button of the daily screen and of the daily tip dialog, as the player taps it: the event
// reported, the sound heard, where it leads; and the level-clear panel's daily block.
#include "src/daily/daily_scene.h"
#include "src/screens/level/game_scene.h"
#include "tests/src/daily/daily_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::DateTime;

class DailyButtonsTest : public DailyFixture {};

TEST_F(DailyButtonsTest, EachButtonReportsItsEventPlaysItsSoundAndLeadsOn) {
  struct Case {
    const char* button;
    std::vector<std::string> events;
    int sound;
    SceneName top;
  };
  const Case cases[] = {
      {"Daily/Help", {"Challenge_Help"}, 5, SceneName::Explanation},
      {"Daily/Close", {"Challenge_CloseX"}, 1, SceneName::Home},
      {"Daily/LeftArrow", {"Challenge_PreMonth"}, 0, SceneName::Daily},
      {"Daily/MedalBronze", {"Challenge_BrozenBadge"}, 0, SceneName::Daily},
      {"Daily/MedalSilver", {"Challenge_SilverBadge"}, 0, SceneName::Daily},
      {"Daily/MedalGold", {"Challenge_GoldBadge"}, 0, SceneName::Daily},
      {"Daily/Btn_Play", {"Challenge_Play"}, 0, SceneName::Game},
  };
  // Each round wipes the settings and opens the screen afresh, so a button that left for another
  // scene or changed the month doesn't affect the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    settings.delete_all();
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    // The marks are taken after the screen has opened, so the events and sounds of getting there
    // aren't counted.
    const std::size_t events = LogMark();
    const std::size_t sounds = SoundMark();
    TapAndWait(c.button, 1.5);
    EXPECT_EQ(EventsSince(events), c.events);
    // Guards the call to `front()` below, which needs a sound to be there. Just the first sound is
    // compared, as the scene that opens may add its own.
    ASSERT_FALSE(SoundsSince(sounds).empty());
    EXPECT_EQ(SoundsSince(sounds).front(), c.sound);
    EXPECT_EQ(SceneManager::CurrentScene(), c.top);
  }
}

TEST_F(DailyButtonsTest, TheDailyTipAtEightOneClosesOrGoesToTheDailyScreenThroughThePauseMenusWay) {
  struct Case {
    const char* button;
    int sound;
    SceneName top;
    std::vector<std::string> events;
  };
  for (const Case& c : {Case{"DailyTip/Board/Close", 1, SceneName::Game, {}},
                        Case{"DailyTip/Board/Go", 5, SceneName::Daily, {"LevelPause_DailyChallenge"}}}) {
    SCOPED_TRACE(c.button);
    settings.delete_all();
    // A stored "Chapter8" and "DailyHelp" are set before the level is built, because the tip opens
    // during the build and not after a tap.
    settings.set_int("Chapter8", 1);
    settings.set_int("DailyHelp", 0);
    // One level per line: the id, the letters and the words, parted by tabs, with semicolons
    // inside a list.
    WriteData("WordsGameData", "8_1\tc;a;t\tact;cat\n");
    PlayLevel("8_1");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::DailyTip) << "opened as the level is built";
    EXPECT_FALSE(TextOf("DailyTip/Board/Text").empty());
    const std::size_t events = LogMark();
    const std::size_t sounds = SoundMark();
    TapAndWait(c.button, 1.5);
    ASSERT_FALSE(SoundsSince(sounds).empty());
    EXPECT_EQ(SoundsSince(sounds).front(), c.sound);
    // Closing the tip reports nothing, so its list is empty; going on reports the event named for
    // the pause menu.
    EXPECT_EQ(EventsSince(events), c.events);
    EXPECT_EQ(SceneManager::CurrentScene(), c.top);
    EXPECT_FALSE(IsOpen(SceneName::DailyTip));
  }
}

TEST_F(DailyButtonsTest, TheLevelClearShowsTheDaysBlockWithItsStarsSetAndTheBarFilled) {
  // "NewDay" matches the day opened below, so the start doesn't treat it as a new day and remove
  // the stored puzzle numbers.
  settings.set_int("NewDay", 15);
  settings.set_int("DailyLv1", 1);
  // Two puzzles cleared with one star earned; the clear below is the third, which brings the
  // second star.
  settings.set_int("DailyLv20260315", 2);
  settings.set_int("DailyStarNum20260315", 1);
  settings.set_int("LastStarNum", 1);
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  TapAndWait("Daily/Btn_Play", 1.5);
  DailyScene::DailyScore = DailyScene::DailyTargetScore();  // the third puzzle's target reached
  SceneManager::instance->OpenScene(SceneName::Success);
  // Kept short on purpose: a star that popped in would still be growing at this point, so a full
  // scale shows that it was set at once.
  RunSeconds(0.05);
  EXPECT_TRUE(Shown("Success/DD"));
  EXPECT_EQ(TextOf("Success/DD/Text_ChooseDay"), "March 15");
  EXPECT_EQ(TextOf("Success/DD/Text_Reward"), "+ 40");
  // Stars are set at once on this panel, never popped in: the second star is new, yet stands.
  for (const char* star : {"Success/DD/Star1", "Success/DD/Star2"})
    EXPECT_FLOAT_EQ(Find(star)->transform().local_scale().x, 1.0f) << star;
  EXPECT_FLOAT_EQ(Find("Success/DD/Star3")->transform().local_scale().x, 0.0f);
  EXPECT_FLOAT_EQ(Find("Success/DD/Empty3")->transform().local_scale().x, 1.0f);
  // The bar's fill comes from steps that aren't even fifths: three clears give 0.53, while the
  // daily screen's tests expect 0.76 for four and 1 for five.
  EXPECT_FLOAT_EQ(ImageOf("Success/DD/Track/DailyLvProgress").fill_amount(), 0.53f);
  EXPECT_EQ(settings.get_int("LastStarNum", -1), 1) << "the daily screen has still to show the new star";
}

}  // namespace
}  // namespace wordwheel::testing
