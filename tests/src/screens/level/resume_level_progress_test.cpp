// The board of an unfinished level comes back as the player left it: the answers found and the
// letters hints showed are stored as they happen, and the next build of that level (after a quit
// too) lays them out again, its daily score with them. Played as a player plays: words slid over
// the wheel, the hint button tapped, the game torn down and started again on the same store.
#include <numeric>
#include <string>
#include <vector>

#include "src/core/game_manager.h"
#include "src/daily/daily_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel {
namespace {

class ResumeLevelProgressTest : public testing::LevelFixture {
 protected:
  ResumeLevelProgressTest() {
    WriteData("chapters", "5\n5\n");
    WriteData("WordsGameData",
              "1_1\tc;a;t\tact;cat\n"
              "2_1\tt;e;a;m\tate;eat;meat;team\n"
              "2_2\tt;o;n\tnot;ton\n");
  }
  ~ResumeLevelProgressTest() override { DailyScene::Bo_DailyChallenge = false; }

  // A returning player opens the level: 2_1 from the home screen, or the day's first daily puzzle
  // (4_1: ate, eat, meat, team) from the daily screen.
  void OpenTheLevel(bool daily) {
    if (!daily) {
      PlayLevel("2_1");
      return;
    }
    PlayDailyPuzzle();
  }
  std::string DailyBar() {
    return Find("Game/DailyScoreObj/Text_DailyScore")->get_component<engine::Text>()->text();
  }
};

TEST_F(ResumeLevelProgressTest, AnswersAndHintsFoundBeforeAQuitAreOnTheBoardWhenTheLevelOpensAgain) {
  struct Case {
    bool daily;
    std::vector<std::string> spelled;
    bool hint;
    std::vector<std::string> rows;  // as the player sees them after the quit
    int score;                      // the daily score then
  };
  const Case cases[] = {
      {false, {"ate", "eat"}, false, {"ate", "eat", "____", "____"}, 0},
      {false, {"meat"}, true, {"a__", "___", "meat", "____"}, 0},
      {true, {"ate", "eat"}, false, {"ate", "eat", "", ""}, 40},
      {true, {"team"}, true, {"a__", "", "", "team"}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.daily ? "daily " : "2_1 ") + c.spelled.front() + (c.hint ? " and a hint" : ""));
    settings.delete_all();
    settings.set_int("Gold", 500);
    OpenTheLevel(c.daily);
    const std::string level = GameScene::BuildLvid;
    for (const std::string& word : c.spelled) Spell(word);
    if (c.hint) {
      Tap("Game/Btn_Tip");
      RunSeconds(0.5);
    }
    const int gold_at_quit = GameManager::Gold();

    OpenTheLevel(c.daily);  // a quit, then the same level again
    ASSERT_EQ(GameScene::BuildLvid, level);
    EXPECT_EQ(RowTexts(), c.rows);
    EXPECT_EQ(GameManager::Gold(), gold_at_quit) << "nothing paid or charged again";
    EXPECT_TRUE(GameScene::Bo_Playing);
    if (c.daily) {
      EXPECT_EQ(DailyScene::DailyScore, c.score);
      EXPECT_EQ(DailyBar(), std::to_string(c.score) + "/45");
    }
  }
}

TEST_F(ResumeLevelProgressTest, AResumedLevelIsWonWithTheRestOfItsAnswersAndItsStoredBoardGoesWithTheWin) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "2_1");
    settings.delete_all();
    OpenTheLevel(daily);
    Spell("ate");
    Spell("eat");
    OpenTheLevel(daily);
    EXPECT_TRUE(settings.has_key("LevelProgress"));
    Spell("meat");  // the daily puzzle is won on its score: 20 + 20 + 25 of 45
    if (!daily) Spell("team");
    RunSeconds(2.0);
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Success);
    EXPECT_FALSE(settings.has_key("LevelProgress"));
    if (daily)
      EXPECT_EQ(settings.get_int("DailyLv20260315", 0), 1);
    else
      EXPECT_EQ(settings.get_string("CurrentLevel", ""), "2_2");
  }
}

TEST_F(ResumeLevelProgressTest, AStoredBoardOfAnotherLevelOrModeOrADamagedOneIsNotLaidOut) {
  struct Case {
    const char* stored;
    bool warned;
  };
  const Case cases[] = {
      {R"({"level":"2_2","daily":false,"found":["ate"],"hints":{}})", false},
      {R"({"level":"2_1","daily":true,"found":["ate"],"hints":{}})", false},
      {R"({"level":"2_1","daily":false,"found":["ate","nope",7],"hints":{"eat":"x","meat":2}})", true},
      {"{not json", true},
      {R"(["2_1"])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    settings.delete_all();
    settings.set_string("LevelProgress", c.stored);
    lines.clear();
    OpenTheLevel(false);
    int warnings = 0;
    for (const auto& line : lines.lines()) warnings += line.text.find("LevelProgress =") != std::string::npos;
    EXPECT_EQ(warnings, c.warned ? 1 : 0);
    const std::string parts = R"({"level":"2_1","daily":false,"found":["ate","nope",7],"hints":{"eat":"x","meat":2}})";
    if (c.stored == parts)
      EXPECT_EQ(RowTexts(), (std::vector<std::string>{"ate", "___", "me__", "____"})) << "what can be read is kept";
    else
      EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "___", "____", "____"}));
    EXPECT_TRUE(GameScene::Bo_Playing);
  }
}

}  // namespace
}  // namespace wordwheel
