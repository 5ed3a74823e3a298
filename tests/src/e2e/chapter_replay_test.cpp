// A player at 2_3 goes to the chapter map, replays 1_2 and wins it: nothing stored goes back, and
// the game goes on from the level after the replayed one. Played headless from a fresh store as a
// player plays: Play on the home screen, every answer slid over the wheel, every panel tapped.
#include <string>

#include "src/core/game_manager.h"
#include "src/screens/chapter_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel {
namespace {

class ChapterReplayTest : public testing::LevelFixture {
 protected:
  ChapterReplayTest() {
    WriteData("chapters", "5\n5\n5\n");
    WriteData("WordsGameData",
              "1_1\tc;a;t\tact;cat\n"
              "1_2\td;o;g\tdog;god\n"
              "1_3\tt;e;a\teat;tea\n"
              "1_4\tr;a;t\tart;rat\n"
              "1_5\tn;o;w\town;now\n"
              "2_1\tw;o;r;d\trow;word\n"
              "2_2\tt;o;n\tnot;ton\n"
              "2_3\tt;e;n\tnet;ten\n"
              "2_4\tc;a;r\tarc;car\n");
  }

  void WinTheLevelOnTheBoard() {
    ASSERT_TRUE(GameScene::CurrentGameData);
    for (const std::string_view answer : GameScene::CurrentGameData->Answers) Spell(std::string(answer));
    RunSeconds(2.0);  // the win, the board going, the level-clear panel
  }
  void TapWorldOf(engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    TapWorld({p.x, p.y});
  }
};

TEST_F(ChapterReplayTest, ReplayingOneTwoFromTwoThreeKeepsTheProgressAndGoesOnFromOneThree) {
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(1.0);
  for (const char* id : {"1_1", "1_2", "1_3", "1_4", "1_5", "2_1", "2_2"}) {
    SCOPED_TRACE(id);
    TapThroughToTheNextLevel(8);
    ASSERT_EQ(GameScene::BuildLvid, id);
    WinTheLevelOnTheBoard();
  }
  TapThroughToTheNextLevel(8);
  ASSERT_EQ(GameScene::BuildLvid, "2_3");
  ASSERT_EQ(settings.get_string("CurrentLevel", ""), "2_3");
  const int gold_at_two_three = GameManager::Gold();

  // The pause menu, then its chapter-map button.
  Tap("Game/Btn_Menu");
  RunSeconds(0.7);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Menu);
  Tap("Menu/Board/Btn_Chapter");
  RunSeconds(1.5);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Chapter);
  Chapter* one = ChapterScene::instance->EntryOf(1);
  if (!one) {  // the map opens on chapter 2; chapter 1 is above it
    const engine::Vec3 p = ChapterScene::instance->LSR_Chapter.get()->transform().position();
    const engine::Vec2 px = input->camera().world_to_screen({p.x, p.y});
    pointer.press(px);
    Step();
    for (int i = 1; i <= 10; ++i) {
      pointer.move_to(px + engine::Vec2{0, 90.0f * static_cast<float>(i)});
      Step();
    }
    pointer.release();
    RunSeconds(1.0);
    one = ChapterScene::instance->EntryOf(1);
  }
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->LvProgress.get()->text(), "Clear");
  TapWorldOf(one->Img_Red.get()->game_object());
  Step(8);
  ASSERT_EQ(one->List_Level.size(), 5u);
  Level* replay = one->List_Level[1].get();
  ASSERT_NE(replay, nullptr);
  TapWorldOf(replay->Img_Btn.get()->game_object());
  RunSeconds(1.5);
  ASSERT_EQ(GameScene::BuildLvid, "1_2");
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_2");

  TapThroughToTheNextLevel(4);
  WinTheLevelOnTheBoard();
  EXPECT_EQ(settings.get_int("Chapter", 0), 2);
  EXPECT_EQ(settings.get_int("Chapter1", 0), 6);
  EXPECT_EQ(settings.get_int("Chapter2", 0), 3);
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_3");
  TapThroughToTheNextLevel(6);
  EXPECT_EQ(GameScene::BuildLvid, "1_3");
  // A replayed level pays nothing twice: its reward word and extra words were paid the first time.
  EXPECT_EQ(GameManager::Gold(), gold_at_two_three);
}

}  // namespace
}  // namespace wordwheel
