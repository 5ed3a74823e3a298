// A player who uses the keys alone gets through what the game puts over a level: "?" asks for a
// hint as the hint button does, a dialog that opens is announced with the keys that answer it, Enter
// presses a dialog's one button (the lucky spin's "Spin") and Escape its close or the dialog itself.
// Played from a returning player's store at 1_3, whose win opens the level clear and the lucky spin.
#include <algorithm>
#include <string>

#include "src/rewards/gold_reward_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class DialogKeysTest : public LevelFixture {
 protected:
  void Press(engine::KeyCode code) {
    keys.press(code);
    Step();
  }
  void TypeAndSubmit(const std::string& word) {
    keys.type(word);
    Step();
    Press(engine::KeyCode::Enter);
    RunSeconds(0.3);
  }
  bool Said(const std::string& text) {
    const auto& said = announcer.said();
    return std::find(said.begin(), said.end(), text) != said.end();
  }
  int ShownLetters() {
    int n = 0;
    for (const std::string& row : RowTexts())
      n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '_'; }));
    return n;
  }
};

TEST_F(DialogKeysTest, TheKeysAloneAskForAHintWinTheLevelSpinTheSpinAndGoOn) {
  settings.set_int("Chapter1", 3);
  settings.set_int("Gold", 500);
  PlayLevel("1_3");
  // 1_3 opens with its how-to-play page: announced, and closed by Escape.
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
  EXPECT_TRUE(Said("How to play. Escape closes it."));
  Press(engine::KeyCode::Escape);
  RunSeconds(0.6);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Game);

  Press(engine::KeyCode::Question);
  RunSeconds(0.6);
  EXPECT_EQ(ShownLetters(), 1) << "one letter shows, as after a tap on the hint button";
  EXPECT_EQ(GameManager::Gold(), 500 - GameScene::kHintPrice);

  for (const std::string_view answer : GameScene::CurrentGameData->Answers)
    TypeAndSubmit(std::string(answer));
  RunSeconds(2.0);  // the win, the board going, the level clear and the spin over it
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  EXPECT_TRUE(Said("Lucky spin. Enter: Spin.")) << "the spin has no close button: Escape is not offered";
  const int before = GameManager::Gold();
  Press(engine::KeyCode::Escape);  // nothing to close: the spin is not thrown away
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::GoldReward);
  Press(engine::KeyCode::Enter);
  RunSeconds(5.5);
  EXPECT_GT(GameManager::Gold(), before) << "Enter spun the reels and the prize was paid";
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Success);
  Press(engine::KeyCode::Escape);  // the level clear takes a tap anywhere
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_EQ(GameScene::BuildLvid, "1_4");
}

TEST_F(DialogKeysTest, AButtonWithAPictureAloneIsSaidByWhatItDoes) {
  PastTeaching();
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  Tap("Home/GameBtns/OpenSettings");
  RunSeconds(0.6);
  Tap("Settings/Board/OpenExplanation");
  RunSeconds(0.6);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
  EXPECT_TRUE(Said("How to play. Enter: next page. Escape closes it."));
  Press(engine::KeyCode::Enter);
  RunSeconds(0.6);
  EXPECT_TRUE(Find("Explanation/Board/LeftArrow")->active_in_hierarchy())
      << "Enter turned to the second page";
}

}  // namespace
}  // namespace wordwheel::testing
