/*
 * Checks what a level build puts on the panel: answer rows in columns, letters around the wheel,
 * the title, the reward stars and the stored current level. Tests write level records as id,
 * letters and answers, separated by tabs, then either start the game and tap Play or build another
 * level on the open panel. Timing matters, since the board is first scaled, then its rows appear
 * and a wide board shrinks. The daily flag is static and has to be put back after use.
 */
#include <cmath>

#include "engine/ui/linear_layout_group.h"
#include "src/core/level/board_rules.h"
#include "src/daily/daily_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class BoardTest : public LevelFixture {
 protected:
  // A level "1_1" on the letters a, b, c with `answers` rows of "abc".
  void WriteLevelOf(int answers) {
    // Repeats one word so that just the number of rows varies: two answers give "abc;abc", and a
    // repeated answer still gets a row of its own.
    std::string list;
    for (int i = 0; i < answers; ++i) list += (i ? ";" : "") + std::string("abc");
    WriteData("WordsGameData", "1_1\ta;b;c\t" + list + "\n2_2\ta;b;c\tabc\n");
  }
  int RowsIn(int column) {
    engine::GameObject* c = Find("Game/Board/HAnswerGroup/AnswerGroup" + std::to_string(column));
    // A missing or inactive column counts as 0 rows, which lets a case state all three columns
    // whatever the build left unused.
    return c && c->active_self() ? c->child_count() : 0;
  }
  float BoardScale() { return Find("Game/Board/HAnswerGroup")->transform().local_scale().x; }
  engine::Vec3 WheelCentre() { return Find("Game/Wheel/LettersGroup")->transform().position(); }
};

TEST_F(BoardTest, AnswersSplitIntoColumnsInFileOrderAndTheFirstColumnSetsTheFirstScale) {
  struct Case {
    int answers;
    std::array<int, 3> rows;
    float first_scale;
  };
  // The cases sit on the limits: 4 answers fill one column and 5 need two, 16 fit two and 17 need
  // three. Earlier columns take the remainder, so 17 becomes 6, 6, 5. The scale follows the first
  // column's rows: 3 give 0.9, 4 give 0.7, 6 give 0.46, 8 give 0.35 and 12 give 0.23.
  for (const Case& c : {Case{4, {4, 0, 0}, 0.7f}, Case{5, {3, 2, 0}, 0.9f}, Case{16, {8, 8, 0}, 0.35f},
                        Case{17, {6, 6, 5}, 0.46f}, Case{36, {12, 12, 12}, 0.23f}}) {
    SCOPED_TRACE(c.answers);
    // Clears what the case before stored. The settings that follow have to be written again, and
    // before Start().
    settings.delete_all();
    WriteLevelOf(c.answers);
    PastTeaching();
    settings.set_string("CurrentLevel", "1_1");
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    // The steps to the level are spelled out here because PlayLevel() lets the level run for about
    // a second, long after the first scale could have been replaced.
    RunSeconds(1.5);
    Tap("Home/GameBtns/Play");
    RunSeconds(0.5);  // the change animation: the level is built at its end
    Step(2);          // the layout has settled: the first scale is on
    EXPECT_EQ(RowsIn(0), c.rows[0]);
    EXPECT_EQ(RowsIn(1), c.rows[1]);
    EXPECT_EQ(RowsIn(2), c.rows[2]);
    EXPECT_EQ(level().GroupCount, c.rows);
    EXPECT_NEAR(BoardScale(), c.first_scale, 1e-5);
    EXPECT_EQ(GameScene::List_EmptyAnswer.size(), static_cast<std::size_t>(c.answers));
  }
}

TEST_F(BoardTest, RowsAppearAfterAFifthOfASecondAndAWideBoardShrinksToSixUnits) {
  // Six answers make two columns of three rows, hence the first scale of 0.9; seven letters a row
  // make the board too wide for it.
  WriteData("WordsGameData", "1_1\ta;b;c;d;e;f;g\tabcdefg;abcdefg;abcdefg;abcdefg;abcdefg;abcdefg\n");
  PastTeaching();
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(0.5);
  Step(2);
  EXPECT_EQ(RowTexts(), std::vector<std::string>(6, ""));  // built, not shown yet
  EXPECT_NEAR(BoardScale(), 0.9f, 1e-5);
  RunSeconds(0.25);
  EXPECT_EQ(RowTexts(), std::vector<std::string>(6, "_______"));
  engine::GameObject* board = Find("Game/Board/HAnswerGroup");
  const float width = board->transform().size().x;
  ASSERT_GT(width * 0.9f, 6.0f);  // two columns of seven cells are wider than six units at 0.9
  // The size is the width before scaling, so the final scale is 6 / width. A width of 10 would
  // cover 9 units at 0.9 and end at 0.6.
  EXPECT_NEAR(BoardScale() * width, 6.0f, 1e-3);
}

TEST_F(BoardTest, TheRewardWordIsTheFirstFullLengthAnswerOfEveryThirdLevelUntilItIsFound) {
  // Both levels hold the same words, so a difference in stars can come from the id alone. "ward"
  // is shorter than the six letters of the wheel, and "warden" comes after "wander".
  WriteData("WordsGameData",
            "2_3\tw;a;n;d;e;r\tward;wander;warden\n"
            "2_4\tw;a;n;d;e;r\tward;wander;warden\n");
  auto stars = [&] {
    std::vector<bool> out;
    for (EmptyAnswer* row : Rows()) {
      bool any = false;
      for (const auto& cell : row->List_Empty) any = any || cell->HasStar();
      // A row counts when it is marked as the reward row and also shows a star in at least one
      // cell.
      out.push_back(any && row->Bo_Reward);
    }
    return out;
  };
  PlayLevel("2_3");
  EXPECT_EQ(stars(), (std::vector<bool>{false, true, false}));
  // Stands for the reward having been found in an earlier game; the stars must then stay away
  // although the word itself is still open on the board.
  settings.set_int("LevelReward2_3", 1);
  BuildHere("2_3");
  EXPECT_EQ(stars(), (std::vector<bool>{false, false, false}));
  BuildHere("2_4");
  EXPECT_EQ(stars(), (std::vector<bool>{false, false, false}));
}

TEST_F(BoardTest, TheWheelStandsLetterZeroOnTopAndTheOthersCounterClockwiseAtTheRadiusOfItsSize) {
  struct Case {
    std::string letters;
    float radius;
  };
  // The radius grows by 0.075 for each letter beyond three: four letters give 1.575 and seven give
  // 1.5 + 4 * 0.075 = 1.8. Eight letters stay at 1.8.
  for (const Case& c :
       {Case{"abc", 1.5f}, Case{"abcd", 1.575f}, Case{"abcdefg", 1.8f}, Case{"abcdefgh", 1.8f}}) {
    SCOPED_TRACE(c.letters);
    std::string field;
    for (char l : c.letters) field += (field.empty() ? "" : ";") + std::string(1, l);
    WriteData("WordsGameData", "1_1\t" + field + "\t" + c.letters + "\n");
    PlayLevel("1_1");
    const std::vector<Letter*> wheel = Letters();
    ASSERT_EQ(wheel.size(), c.letters.size());
    const engine::Vec3 centre = WheelCentre();
    for (std::size_t i = 0; i < wheel.size(); ++i) {
      EXPECT_EQ(wheel[i]->Content, std::string(1, c.letters[i]));
      const engine::Vec3 p = wheel[i]->transform().position() - centre;
      EXPECT_NEAR(p.length(), c.radius, 1e-4);
      const float angle = std::atan2(p.y, p.x);
      const float expected =
          engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(wheel.size());
      // atan2 gives an angle between -pi and pi while the expected one runs past pi, so the
      // difference is folded by whole turns. Letter 2 of 4 is expected at 270 degrees and measured
      // at -90; the remainder is 0.
      EXPECT_NEAR(std::remainder(angle - expected, 2 * engine::kPi), 0.0f, 1e-4);
      const float tilt = wheel[i]->transform().local_euler_angles().z;
      // The tilt differs from letter to letter, so a range in degrees is checked and not a value.
      EXPECT_TRUE(tilt >= -12.0f && tilt <= 12.0f) << tilt;
    }
    EXPECT_NEAR(wheel[0]->transform().position().x, centre.x, 1e-4);
  }
}

TEST_F(BoardTest, TheTitleShowsTheLevelNumberAndTheBuildStoresTheCurrentLevel) {
  WriteData("WordsGameData", "1_1\tc;a;t\tcat\n2_2\td;o;g\tdog\n");
  PlayLevel("1_1");
  BuildHere("2_2");
  // Five levels of chapter 1 plus 2 make level 7.
  EXPECT_EQ(Find("Game/Text_CurrentLevel")->get_component<engine::Text>()->text(), "LEVEL 7");
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "2_2");
  EXPECT_TRUE(GameScene::Bo_Playing);
  // Both builds count as games, the one through Play and the one on the open panel.
  EXPECT_EQ(settings.get_int("GameCount", 0), 2);
}

TEST_F(BoardTest, AnIdWithoutARecordLeavesTheBoardAsItWas) {
  PlayLevel("1_1");
  const std::vector<std::string> before = RowTexts();
  BuildHere("9_9");
  // BuildLvid takes the requested id even when no record exists, so it can differ from the id in
  // CurrentGameData, which still describes the board on show.
  EXPECT_EQ(GameScene::BuildLvid, "9_9");
  EXPECT_EQ(RowTexts(), before);
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_1");
  EXPECT_EQ(GameScene::CurrentGameData->LvID, "1_1");
}

TEST_F(BoardTest, ADailyBuildShowsNoRowsAndKeepsTheCurrentLevel) {
  PlayLevel("1_2");
  // Set before the build, which reads it to treat 4_1 as a daily puzzle: rows without text, the
  // score display, and the place in the day as title.
  DailyScene::Bo_DailyChallenge = true;
  BuildHere("4_1");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_2");
  EXPECT_TRUE(Find("Game/DailyScoreObj")->active_self());
  EXPECT_TRUE(Find("Game/DailyTipObj")->active_self());
  EXPECT_EQ(Find("Game/Text_CurrentLevel")->get_component<engine::Text>()->text(), "1/5");
  // Static, so it would otherwise carry over into the next test.
  DailyScene::Bo_DailyChallenge = false;
}

TEST_F(BoardTest, TheLevelUpReportGoesOncePerSecondAndOnlyPastLevelThreeHundred) {
  WriteData("WordsGameData", "61_1\tc;a;t\tcat\n60_5\tc;a;t\tcat\n");
  PlayLevel("60_5");  // level 300
  EXPECT_FALSE(lines.contains("af_levelup"));
  // Two builds in quick succession give one report; the build a second later gives the second.
  // With five levels a chapter, 60_5 is 59 * 5 + 5 = 300, still without a report.
  BuildHere("61_1");  // level 301
  BuildHere("61_1");
  RunSeconds(1.0);
  BuildHere("61_1");
  int reports = 0;
  // The matching lines are counted, since a search for the text could not tell one report from
  // two.
  for (const engine::LogLine& line : lines.lines())
    reports += line.text.find("af_levelup") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 2);
}

// The old board's rows and letters are gone; the new board is made anew, with the level's stored
// finds laid out on it again.
TEST_F(BoardTest, ClosingThePanelTakesTheBoardDownAtOnceAndTheNextBuildMakesANewBoard) {
  PlayLevel("1_1");
  Spell("cat");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "cat"}));
  SceneManager::instance->CloseScene(SceneName::Game);
  // No frame has passed since the close: the panel must be inactive when CloseScene() returns.
  EXPECT_FALSE(Find("Game")->active_self());
  SceneManager::instance->ChangeTo(SceneName::Game, [] { GameScene::instance->Build("1_1"); });
  RunSeconds(1.5);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "cat"}));
  // Three, not six: letters of the board before must not remain beside the new ones.
  EXPECT_EQ(Letters().size(), 3u);
  SceneManager::instance->ChangeTo(SceneName::Game, [] { GameScene::instance->Build("1_2"); });
  RunSeconds(1.5);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "___"}));
  EXPECT_EQ(Letters().size(), 3u);
}

}  // namespace
}  // namespace wordwheel::testing
