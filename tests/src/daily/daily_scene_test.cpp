// The daily challenge screen as the player meets it: the month and its cells, the chosen day and
// the play button, the arrows and their limits, the stars and badges, the star pop-in, and stored
// values that are out of range.
#include "src/daily/daily_scene.h"

#include "src/daily/daily_data.h"
#include "src/screens/level/game_scene.h"
#include "tests/src/daily/daily_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::DateTime;

class DailySceneTest : public DailyFixture {};

// The help page lies over the daily screen, so the current scene is Explanation although the month
// and arrows beneath are already filled in. The stored DailyHelp key is what the second half leans
// on: coming back from the home screen must land on Daily itself.
TEST_F(DailySceneTest, TheFirstVisitShowsTodayDimsTheRightArrowAndOpensTheHelpOnce) {
  OpenDaily(DateTime::from_fields(2026, 3, 15), /*seen_help=*/false);
  EXPECT_EQ(TextOf("Daily/Text_Month"), "March");
  EXPECT_EQ(DailyScene::ChooseDay, 15);
  EXPECT_FLOAT_EQ(ImageOf("Daily/RightArrow").alpha(), 0.5f);
  EXPECT_FLOAT_EQ(ImageOf("Daily/LeftArrow").alpha(), 1.0f);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
  EXPECT_TRUE(settings.has_key("DailyHelp"));

  SceneManager::instance->ChangeTo(SceneName::Home);
  RunSeconds(1.0);
  TapAndWait("Home/GameBtns/ToDailyScene", 1.0);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Daily);
}

TEST_F(DailySceneTest, ThreeMonthsBackIsTheLimitAndATapBeyondIsSilent) {
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  for (const char* month : {"February", "January", "December"}) {
    TapAndWait("Daily/LeftArrow");
    EXPECT_EQ(TextOf("Daily/Text_Month"), month);
  }
  // Page counts months from the current one, with 0 for today's month and negative numbers going
  // back: March 2026 less three is December 2025, so the year has to change as well.
  EXPECT_EQ(daily().Page, -3);
  EXPECT_FLOAT_EQ(ImageOf("Daily/LeftArrow").alpha(), 0.5f);
  EXPECT_EQ(DailyScene::CalendarYear, 2025);
  // Both event checks below read from this one mark. The refused left tap must add nothing, so the
  // single event seen after the right tap can only belong to that tap.
  const std::size_t events = LogMark();
  TapAndWait("Daily/LeftArrow");
  EXPECT_TRUE(EventsSince(events).empty());
  EXPECT_EQ(TextOf("Daily/Text_Month"), "December");
  TapAndWait("Daily/RightArrow");
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Challenge_FollMonth"}));
  EXPECT_EQ(TextOf("Daily/Text_Month"), "January");
}

// February 2026 has 28 days, so a chosen 31 comes down to 28 on the way back. Going forward again
// does not restore the 31, which leaves the player on a day that isn't today, and Play must refuse
// it.
TEST_F(DailySceneTest, BuiltOnTheThirtyFirstTheMonthsBackAndOnKeepTheTwentyEighthAndPlayWaitsForToday) {
  WritePicture("Dialog/Button_Grey.png");  // the play button's look for another day
  OpenDaily(DateTime::from_fields(2026, 3, 31));
  TapAndWait("Daily/LeftArrow");
  EXPECT_EQ(TextOf("Daily/Text_Month"), "February");
  EXPECT_EQ(DailyScene::ChooseDay, 28);
  EXPECT_EQ(TextOf("Daily/DD/Text_ChooseDay"), "February 28");
  TapAndWait("Daily/RightArrow");
  EXPECT_EQ(TextOf("Daily/Text_Month"), "March");
  EXPECT_EQ(DailyScene::ChooseDay, 28);
  EXPECT_TRUE(Shown("Daily/Btn_Play"));
  EXPECT_TRUE(ImageOf("Daily/Btn_Play").override_sprite().valid) << "another day's look";

  // The mark also covers the tap on cell 31. Since the last check expects exactly one event,
  // choosing a day must log nothing either.
  const std::size_t events = LogMark();
  TapAndWait("Daily/Btn_Play", 1.0);
  EXPECT_TRUE(EventsSince(events).empty());
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Daily);

  TapAndWait(CellOf(31));
  EXPECT_EQ(DailyScene::ChooseDay, 31);
  EXPECT_FALSE(ImageOf("Daily/Btn_Play").override_sprite().valid) << "today's look";
  TapAndWait("Daily/Btn_Play", 1.5);
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Challenge_Play"}));
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_TRUE(DailyScene::Bo_DailyChallenge);
  // rfind with position 0 can match only at the very start, so this checks the prefix "4_" and
  // leaves the rest of the level id open.
  EXPECT_EQ(GameScene::BuildLvid.rfind("4_", 0), 0u) << GameScene::BuildLvid;
}

TEST_F(DailySceneTest, TomorrowIsDimmedAndTakesNoTapWhileEveryDayOfAnEarlierMonthCanBeChosen) {
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  EXPECT_FLOAT_EQ(CellAlpha(15), 1.0f);
  EXPECT_FLOAT_EQ(CellAlpha(16), 0.3f);
  EXPECT_FLOAT_EQ(CellAlpha(31), 0.3f);
  // A tap on a day still to come is dropped and the earlier choice stands. The tap on the 3rd then
  // shows that the grid does take taps for days gone by.
  TapAndWait(CellOf(16));
  EXPECT_EQ(DailyScene::ChooseDay, 15);
  TapAndWait(CellOf(3));
  EXPECT_EQ(DailyScene::ChooseDay, 3);

  TapAndWait("Daily/LeftArrow");
  for (int day = 1; day <= 28; ++day) EXPECT_FLOAT_EQ(CellAlpha(day), 1.0f) << day;
  TapAndWait(CellOf(27));
  EXPECT_EQ(DailyScene::ChooseDay, 27);
}

TEST_F(DailySceneTest, ACellOutsideTheMonthShowsNeitherNumberNorStars) {
  // The 31st gets stars so that its cell has something to clear when February reuses it. Without
  // them the last two checks would pass even if old stars were left standing.
  StoreStars(2026, 3, 31, 3);
  OpenDaily(DateTime::from_fields(2026, 4, 10));
  TapAndWait("Daily/LeftArrow");  // March starts on a Sunday: its 31st is cell 37
  // The week starts on Monday, so with the 1st on a Sunday day d sits in cell d + 6: 31 gives 37
  // and 28 gives 34. The pointer is fetched once and read again after the month changes, so the
  // cells must be refilled in place, not rebuilt.
  engine::GameObject* cell = Find("Daily/Calendar/Grid/Cell37");
  // A single space is what a day with stars shows in place of its number, while a cell outside the
  // month holds an empty text. The two checks tell those states apart.
  EXPECT_EQ(cell->get_component<CalendarDate>()->Content->text(), " ");
  EXPECT_TRUE(Shown("Daily/Calendar/Grid/Cell37/Star3"));
  TapAndWait("Daily/LeftArrow");  // February's 28 days end in cell 34
  EXPECT_EQ(cell->get_component<CalendarDate>()->Content->text(), "");
  EXPECT_FALSE(Shown("Daily/Calendar/Grid/Cell37/Star1"));
  EXPECT_FALSE(Shown("Daily/Calendar/Grid/Cell37/Star3"));
}

TEST_F(DailySceneTest, ClearsOneByOneGiveStarsOneOneTwoTwoThreeAndRaiseTheMonthOnlyOnNewStars) {
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  struct Step {
    int stars;
    int month_raise;
  };
  // Row cleared - 1 holds the result of that many clears. The raise is the difference from the
  // previous star count, so the second and fourth clears add nothing and the whole day adds 3.
  const Step steps[] = {{1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}};
  for (int cleared = 1; cleared <= 5; ++cleared) {
    const int before = DailyScene::MonthStarCount;
    DailyScene::SetDailyLv(cleared);
    EXPECT_EQ(DailyScene::StarNum(), steps[cleared - 1].stars) << cleared;
    EXPECT_EQ(DailyScene::MonthStarCount - before, steps[cleared - 1].month_raise) << cleared;
    // The default of -1 makes a key that was never written fail here instead of passing for a
    // small star count.
    EXPECT_EQ(settings.get_int("DailyStarNum20260315", -1), steps[cleared - 1].stars);
  }
  EXPECT_EQ(DailyScene::DailyTargetScore(), 0);
}

TEST_F(DailySceneTest, TheBadgesLightAtTwentyFiveFiftyAndEightyStarsAndTheirTipsCountUpToThem) {
  struct Case {
    int stars;
    bool bronze, silver, gold;
    const char* tips[3];
  };
  // The rows sit on or beside the limits: 24 is one short of bronze, 25 just reaches it, 80 just
  // reaches gold. A tip stops at its own limit, so 60 stars read 25/25, 50/50 and 60/80.
  const Case cases[] = {{24, false, false, false, {"24/25", "24/50", "24/80"}},
                        {25, true, false, false, {"25/25", "25/50", "25/80"}},
                        {60, true, true, false, {"25/25", "50/50", "60/80"}},
                        {80, true, true, true, {"25/25", "50/50", "80/80"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Each case starts from an empty store, or stars of the case before would add to the sum. The
    // largest still fits February: 80 is 26 days of three and two more on the 27th.
    settings.delete_all();
    // Three stars a day from the 1st, the rest on the next day; all in February, a month back.
    for (int day = 1, left = c.stars; left > 0; ++day, left -= 3) StoreStars(2026, 2, day, std::min(3, left));
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    TapAndWait("Daily/LeftArrow");
    EXPECT_EQ(DailyScene::MonthStarCount, c.stars);
    const bool lit[3] = {c.bronze, c.silver, c.gold};
    const char* badges[3] = {"MedalBronze", "MedalSilver", "MedalGold"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(ImageOf(std::string("Daily/") + badges[i]).alpha(), lit[i] ? 1.0f : 0.5f) << badges[i];
      Tap(std::string("Daily/") + badges[i]);
      RunSeconds(0.25);
      EXPECT_EQ(TextOf("Daily/Tran_MedalTip/Text"), c.tips[i]);
      EXPECT_FLOAT_EQ(Scale("Daily/Tran_MedalTip"), 1.0f);
    }
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Scale("Daily/Tran_MedalTip"), 0.0f) << "the tip has gone again";
  }
}

TEST_F(DailySceneTest, AStarEarnedSinceTheLastVisitPopsInOnceInTheCellAndTheBlock) {
  // One star was already shown and two are stored, so only the second is new. Three clears are
  // worth two stars, which keeps the day's two stored values in agreement.
  settings.set_int("LastStarNum", 1);
  StoreStars(2026, 3, 15, 2);
  settings.set_int("DailyLv20260315", 3);
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  // Just opened: the first star stands, the second is still growing.
  RunSeconds(0.0);
  // The shown count is saved while the star is still growing, so leaving before the animation ends
  // does not replay it on the next visit.
  EXPECT_EQ(settings.get_int("LastStarNum", -1), 2);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Scale(CellOf(15) + "/Star2"), 1.0f);
  EXPECT_FLOAT_EQ(Scale("Daily/DD/Star2"), 1.0f);
  EXPECT_FLOAT_EQ(Scale("Daily/DD/Empty2"), 0.0f);

  SceneManager::instance->ChangeTo(SceneName::Home);
  RunSeconds(1.0);
  Tap("Home/GameBtns/ToDailyScene");
  RunSeconds(0.55);  // the screen has just opened: nothing grows any more
  EXPECT_FLOAT_EQ(Scale(CellOf(15) + "/Star1"), 1.0f);
  EXPECT_FLOAT_EQ(Scale(CellOf(15) + "/Star2"), 1.0f);
  EXPECT_FLOAT_EQ(Scale("Daily/DD/Star2"), 1.0f);
}

TEST_F(DailySceneTest, TheStarsOfANewClearPopInWhenTheScreenIsShownAgain) {
  settings.set_int("LastStarNum", 0);
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  EXPECT_EQ(settings.get_int("LastStarNum", -1), 0);
  // This raises the stored stars but leaves LastStarNum at 0. That gap is what the next showing of
  // the screen turns into a pop-in.
  DailyScene::SetDailyLv(1);  // as the level clear writes it
  SceneManager::instance->ChangeTo(SceneName::Home);
  RunSeconds(1.0);
  Tap("Home/GameBtns/ToDailyScene");
  // The same 0.55 s wait as in the test before: there an old star already stands at full size,
  // here a new one must still be below it.
  RunSeconds(0.55);
  EXPECT_LT(Scale(CellOf(15) + "/Star1"), 1.0f) << "growing";
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Scale(CellOf(15) + "/Star1"), 1.0f);
  EXPECT_EQ(settings.get_int("LastStarNum", -1), 1);
}

TEST_F(DailySceneTest, ASolvedDayShowsTheSolvedMarkAndFourClearsStillShowPlay) {
  settings.set_int("DailyLv20260310", 5);
  settings.set_int("DailyLv20260315", 4);
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  EXPECT_TRUE(Shown("Daily/Btn_Play"));
  EXPECT_FALSE(Shown("Daily/Btn_Solved"));
  EXPECT_FALSE(ImageOf("Daily/Btn_Play").override_sprite().valid);
  // The bar's fill for four clears is 0.76, not an even four fifths, and only the fifth clear
  // fills it.
  EXPECT_FLOAT_EQ(ImageOf("Daily/DD/Track/DailyLvProgress").fill_amount(), 0.76f);
  TapAndWait(CellOf(10));
  EXPECT_FALSE(Shown("Daily/Btn_Play"));
  EXPECT_TRUE(Shown("Daily/Btn_Solved"));
  EXPECT_FLOAT_EQ(ImageOf("Daily/DD/Track/DailyLvProgress").fill_amount(), 1.0f);
}

// Without padding both dates would read 2026111 and share one entry. The second opening keeps the
// store, so any mixing would show as progress on 1 November or as a changed count on 11 January.
TEST_F(DailySceneTest, ElevenJanuaryAndFirstNovemberKeepSeparateProgress) {
  OpenDaily(DateTime::from_fields(2026, 1, 11));
  DailyScene::SetDailyLv(3);
  EXPECT_EQ(settings.get_int("DailyLv20260111", 0), 3);
  EXPECT_FALSE(settings.has_key("DailyLv2026111"));

  OpenDaily(DateTime::from_fields(2026, 11, 1));
  EXPECT_EQ(DailyScene::DailyLv(), 0);
  EXPECT_EQ(DailyScene::StarNum(), 0);
  DailyScene::SetDailyLv(1);
  EXPECT_EQ(settings.get_int("DailyLv20260111", 0), 3);
  EXPECT_EQ(settings.get_int("DailyStarNum20260111", 0), 2);
  EXPECT_EQ(settings.get_int("DailyLv20261101", 0), 1);
}

TEST_F(DailySceneTest, DateKeysCarryTheYearAndTwoDigitMonthAndDay) {
  struct Case {
    const char* prefix;
    int year, month, day;
    const char* key;
  };
  for (const Case& c : {Case{"DailyLv", 2019, 3, 5, "DailyLv20190305"},
                        Case{"DailyStarNum", 2019, 11, 15, "DailyStarNum20191115"},
                        Case{"DailyLv", 2026, 1, 11, "DailyLv20260111"},
                        Case{"DailyLv", 2026, 11, 1, "DailyLv20261101"}})
    EXPECT_EQ(DailyScene::DateKey(c.prefix, c.year, c.month, c.day), c.key);
}

TEST_F(DailySceneTest, StoredValuesOutOfRangeStillOpenASaneScreenAndLoseNothing) {
  struct Case {
    const char* what;
    std::function<void(engine::Settings&)> store;
    bool play, solved;
    int month_stars;
    // A star count out of range still blanks the number like a starred day, yet adds nothing to
    // the month. A count stored as text is treated as no stars, so the 14 stays.
    const char* day14;  // what the cell of the 14th shows
    int cleared = 0;    // the puzzles the day counts as cleared: never below none, never a sixth
  };
  const Case cases[] = {
      {"cleared below zero", [](engine::Settings& s) { s.set_int("DailyLv20260315", -4); }, true, false, 0, "14"},
      {"cleared above five", [](engine::Settings& s) { s.set_int("DailyLv20260315", 9); }, false, true, 0, "14", 5},
      {"cleared as text", [](engine::Settings& s) { s.set_string("DailyLv20260315", "five"); }, true, false, 0, "14"},
      {"stars above three", [](engine::Settings& s) { s.set_int("DailyStarNum20260314", 9); }, true, false, 0, " "},
      {"stars below zero", [](engine::Settings& s) { s.set_int("DailyStarNum20260314", -2); }, true, false, 0, " "},
      {"stars as text, one good day", [](engine::Settings& s) {
         // The unreadable 14th must not spoil the sum: the two stars of the 13th still count.
         s.set_string("DailyStarNum20260314", "x");
         s.set_int("DailyStarNum20260313", 2);
       }, true, false, 2, "14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.delete_all();
    c.store(settings);
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Daily);
    EXPECT_EQ(Shown("Daily/Btn_Play"), c.play);
    EXPECT_EQ(Shown("Daily/Btn_Solved"), c.solved);
    EXPECT_EQ(DailyScene::MonthStarCount, c.month_stars);
    EXPECT_EQ(Cell(14).Content->text(), c.day14);
    EXPECT_EQ(DailyScene::DailyLv(), c.cleared);
    EXPECT_GE(DailyScene::DailyTargetScore(), 0);
  }
  // A damaged count is read, never rewritten: nothing stored is lost by looking.
  EXPECT_EQ(settings.get_string("DailyStarNum20260314", ""), "x");
}

}  // namespace
}  // namespace wordwheel::testing
