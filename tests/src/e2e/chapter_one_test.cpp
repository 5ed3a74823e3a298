// Chapter 1 from a fresh store, played headless as a player plays it: Play on the home screen,
// then every answer of every level pressed and slid over the wheel letters found on the level
// panel, every dialog that opens tapped away, every level-clear panel tapped through.
#include <string>
#include <vector>

#include "src/core/game_manager.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel {
namespace {

class ChapterOneTest : public testing::LevelFixture {
 protected:

  // Coins the board shows it will pay: 5 for every star on a reward cell.
  int StarCoins() {
    int stars = 0;
    for (EmptyAnswer* row : Rows())
      for (const auto& cell : row->List_Empty)
        if (cell && cell->HasStar()) ++stars;
    return 5 * stars;
  }
};

TEST_F(ChapterOneTest, EveryLevelOfChapterOneIsPlayedThroughFromAFreshStore) {
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(1.0);

  int promised_coins = 0;
  for (int level = 1; level <= 5; ++level) {
    const std::string id = "1_" + std::to_string(level);
    SCOPED_TRACE(id);
    TapThroughToTheNextLevel(6);  // the how-to-play pages of 1_1 and 1_3 come first
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Game);
    ASSERT_EQ(GameScene::BuildLvid, id);
    ASSERT_TRUE(GameScene::CurrentGameData);
    promised_coins += StarCoins();
    for (const std::string_view answer_in_table : GameScene::CurrentGameData->Answers) {
      const std::string answer(answer_in_table);
      ASSERT_EQ(LettersFor(answer).size(), answer.size()) << answer;
      Spell(answer);
    }
    for (const std::string& row : RowTexts()) EXPECT_EQ(row.find('_'), std::string::npos) << row;
    RunSeconds(2.0);  // the win: 1.2 s, the board goes, 0.5 s later the level-clear panel
    ASSERT_TRUE(std::count(SceneManager::SceneList.begin(), SceneManager::SceneList.end(), SceneName::Success));
  }
  TapThroughToTheNextLevel(8);  // the chapter gift, the lucky spin, then chapter 2

  EXPECT_EQ(settings.get_int("Chapter1", 0), 6);
  EXPECT_EQ(settings.get_int("Chapter2", 0), 1);
  EXPECT_EQ(settings.get_int("Chapter", 0), 2);
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "2_1");
  EXPECT_TRUE(settings.has_key("LevelReward1_3"));
  EXPECT_EQ(promised_coins, 15);  // the reward word of 1_3, three letters
  // Two lucky spins paid on top: the one at 1_3 and the chapter gift, each 50 to 59 coins for a
  // player with fewer than 120 in the first chapters.
  EXPECT_GE(GameManager::Gold() - promised_coins, 2 * 50);
  EXPECT_LE(GameManager::Gold() - promised_coins, 2 * 59);
  EXPECT_EQ(GameScene::BuildLvid, "2_1");
  EXPECT_TRUE(GameScene::Bo_Playing);
}

}  // namespace
}  // namespace wordwheel
