// A phone turned on its side: the level is laid out for the wide screen (the board on the left, the
// wheel on the right) and plays there as upright, by a finger sliding over the wheel; a rotate in
// the middle of a level keeps the level and its found words, lays it out again, and the wheel
// still spells where it is drawn now. Upright again, the panel's tree is as it was built.
#include "src/scene/landscape_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/linear_layout_group.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// An 844 x 390 CSS px phone at three device pixels each, on its side and upright.
constexpr engine::Vec2 kSideways{2532, 1170};
constexpr engine::Vec2 kUpright{1170, 2532};

class LandscapeTest : public LevelFixture {
 protected:
  // As a player reaches a level, on whatever screen: the gate opens, Play is tapped where it is.
  void PlayLevelOn(engine::Vec2 screen, const std::string& lvid) {
    screen_px = screen;
    PastTeaching();
    ReachLevel(lvid);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    engine::GameObject* home = Find("Home");
    engine::GameObject* play = home ? home->find_descendant("Play") : nullptr;
    ASSERT_NE(play, nullptr);
    TapWorld(play->transform().position().xy());
    RunSeconds(1.5);
    ASSERT_TRUE(GameScene::Bo_Playing);
  }

  void Rotate(engine::Vec2 screen) {
    screen_px = screen;
    input->set_screen_size_px(screen);
    RunSeconds(0.2);
  }

  // The letters as the wheel holds them wherever the layout has put it.
  std::vector<Letter*> WheelLetters() {
    std::vector<Letter*> out;
    engine::GameObject* wheel = level().LettersGroup.get();
    if (!wheel) return out;
    for (int i = 0; i < wheel->child_count(); ++i)
      if (Letter* l = wheel->child(i).get_component<Letter>(); l && !wheel->child(i).destroy_requested())
        out.push_back(l);
    return out;
  }

  // A finger on the drawn letters: press on the first, slide over the rest, release.
  void SlideWord(const std::string& word) {
    std::vector<Letter*> pool = WheelLetters(), path;
    for (char c : word)
      for (auto it = pool.begin(); it != pool.end(); ++it)
        if ((*it)->Content == std::string(1, c)) {
          path.push_back(*it);
          pool.erase(it);
          break;
        }
    ASSERT_EQ(path.size(), word.size()) << "the wheel cannot spell " << word;
    PressAndSlide(path);
    Release();
    RunSeconds(0.6);
  }

  // The board's rows wherever the layout has put the board.
  std::vector<EmptyAnswer*> BoardRows() {
    engine::HorizontalLayoutGroup* board = level().HAnswerGroup.get();
    return board ? board->game_object().get_components_in_children<EmptyAnswer>()
                 : std::vector<EmptyAnswer*>{};
  }

  std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const EmptyAnswer* row : BoardRows())
      if (row->IsFound()) found.push_back(row->Answer);
    return found;
  }

  std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    for (const EmptyAnswer* row : BoardRows()) answers.push_back(row->Answer);
    return answers;
  }

  float WorldX(const std::string& name) {
    engine::GameObject* panel = Find("Game");
    engine::GameObject* object = panel ? panel->find_descendant(name) : nullptr;
    return object ? object->transform().position().x : 1e9f;
  }
};

TEST_F(LandscapeTest, OnAPhoneOnItsSideTheBoardIsLeftTheWheelRightAndASlideOverTheWheelFindsAWord) {
  PlayLevelOn(kSideways, "1_1");
  EXPECT_LT(WorldX("Board"), -1.0f);
  EXPECT_GT(WorldX("Wheel"), 1.0f);
  EXPECT_LT(WorldX("Btn_Menu"), WorldX("Btn_Store"));
  const std::vector<std::string> answers = Answers();
  ASSERT_FALSE(answers.empty());
  SlideWord(answers.front());
  EXPECT_EQ(Found(), std::vector<std::string>{answers.front()});
}

TEST_F(LandscapeTest, ARotateMidLevelKeepsTheLevelAndItsFoundWordsAndTheWheelSpellsWhereItIsDrawnNow) {
  // A level of four answers: one found upright, one sideways, one upright again.
  WriteData("WordsGameData", "1_1\tt;e;a;m\tate;eat;meat;team\n1_2\td;o;g\tdog;god\n");
  PlayLevelOn(kUpright, "1_1");
  const std::string lvid(GameScene::CurrentGameData->LvID);
  const std::vector<std::string> answers = Answers();
  ASSERT_GE(answers.size(), 3u);
  const float upright_wheel_x = WorldX("Wheel");
  SlideWord(answers[0]);

  Rotate(kSideways);
  EXPECT_TRUE(GameScene::Bo_Playing);
  EXPECT_EQ(GameScene::CurrentGameData->LvID, lvid);
  EXPECT_EQ(Found(), std::vector<std::string>{answers[0]});
  EXPECT_GT(WorldX("Wheel"), upright_wheel_x + 1.0f) << "the wheel was not laid out again";
  SlideWord(answers[1]);
  EXPECT_EQ(Found().size(), 2u) << answers[1] << " was not found on the wheel drawn sideways";

  Rotate(kUpright);
  EXPECT_EQ(GameScene::CurrentGameData->LvID, lvid);
  EXPECT_FLOAT_EQ(WorldX("Wheel"), upright_wheel_x);
  // Upright, every control is back under the panel as the layout built it.
  EXPECT_NE(Find("Game/Wheel/LettersGroup"), nullptr);
  EXPECT_NE(Find("Game/Btn_Menu"), nullptr);
  SlideWord(answers[2]);
  EXPECT_EQ(Found().size(), 3u) << answers[2] << " was not found after the rotate back";
}

// The settings on a phone turned on its side stand in two columns, drawn large enough for a finger;
// a choice made there is marked under its button, and upright again every row is back in place.
TEST_F(LandscapeTest, TheSettingsTurnedSidewaysStandInTwoColumnsAndComeBackUprightAsBuilt) {
  PlayLevelOn(kUpright, "1_2");
  Tap("Game/Btn_Menu");
  RunSeconds(0.6);
  Tap("Menu/Board/Settings");
  RunSeconds(0.6);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  engine::GameObject* board = Find("Settings/Board");
  ASSERT_NE(board, nullptr);
  auto world_of = [&](const char* name) { return board->find_descendant(name)->transform().position().xy(); };
  const engine::Vec2 upright_music = world_of("MusicSlider"), upright_larger = world_of("TextSizeLarger");

  Rotate(kSideways);
  EXPECT_LT(world_of("MusicSlider").x, world_of("TextSizeLarger").x - 1.0f)
      << "the switches left, the text size right";
  EXPECT_NEAR(world_of("MusicSlider").y, world_of("TextSizeLabel").y, 0.05f) << "the two columns start level";
  TapWorld(world_of("TextSizeLarger"));
  RunSeconds(0.3);
  EXPECT_EQ(settings.get_int("TextSize", -1), 2);
  EXPECT_NEAR(world_of("TextSizeMark").x, world_of("TextSizeLarger").x, 0.01f);

  Rotate(kUpright);
  EXPECT_NEAR(world_of("MusicSlider").x, upright_music.x, 1e-4f);
  EXPECT_NEAR(world_of("MusicSlider").y, upright_music.y, 1e-4f);
  EXPECT_NEAR(world_of("TextSizeLarger").y, upright_larger.y, 1e-4f);
  EXPECT_NEAR(world_of("TextSizeMark").x, upright_larger.x, 0.01f) << "the mark came back with its row";
}

// The room a group takes: the box fills it as far as the narrower side lets it, never past the cap.
TEST(LandscapeFitScale, TheBoxFillsItsRoomByItsTighterSideAndNoMoreThanTheCap) {
  struct Case {
    engine::Vec2 box, room;
    float cap, scale;
  };
  const Case cases[] = {
      {{7.2f, 6.2f}, {13.85f, 12.54f}, 2.0f, 13.85f / 7.2f},  // width-bound
      {{7.2f, 0.85f}, {13.85f, 1.0f}, 2.0f, 1.0f / 0.85f},    // height-bound
      {{2.0f, 1.0f}, {20.0f, 20.0f}, 1.6f, 1.6f},             // capped
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(scene::LandscapeFit::FitScale({{0, 0}, c.box}, c.room, c.cap), c.scale);
  EXPECT_TRUE(scene::LandscapeFit::IsWide({27.7f, 12.8f}));
  EXPECT_FALSE(scene::LandscapeFit::IsWide({9.6f, 12.8f}));  // a tablet upright keeps its design
}

}  // namespace
}  // namespace wordwheel::testing
