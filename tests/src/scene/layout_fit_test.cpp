// The home screen, the level panel and the dialogs on phones and tablets: every control stays on
// the screen and none covers another, at 9:16, 9:19.5 and 3:4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect2.h"
#include "src/core/level/game_scene.h"
#include "src/screens/explanation_scene.h"
#include "src/screens/scene_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

// The object's rectangle in world units (no rotation on these controls).
engine::Rect2 WorldRect(const engine::GameObject& object) {
  const engine::Transform& t = object.transform();
  const engine::Vec3 p = t.position();
  const engine::Vec3 s = t.lossy_scale();
  const engine::Vec2 size{t.size().x * s.x, t.size().y * s.y};
  const engine::Vec2 pivot = t.pivot();
  return {{p.x - pivot.x * size.x, p.y - pivot.y * size.y},
          {p.x + (1 - pivot.x) * size.x, p.y + (1 - pivot.y) * size.y}};
}

bool Overlap(const engine::Rect2& a, const engine::Rect2& b) {
  constexpr float kTouch = 1e-3f;  // sharing an edge is not covering
  return a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch && a.min.y < b.max.y - kTouch &&
         b.min.y < a.max.y - kTouch;
}

class LayoutFitTest : public testing::GameFixture {
 protected:
  void ExpectFitAndApart(const std::string& panel, const std::vector<std::string>& names) {
    const engine::Rect2 screen = WorldRect(*scene.canvas.get());
    std::vector<engine::Rect2> rects;
    for (const std::string& name : names) {
      engine::GameObject* object = Find(panel)->find_descendant(name);
      ASSERT_NE(object, nullptr) << name;
      const engine::Rect2 r = WorldRect(*object);
      EXPECT_TRUE(screen.contains(r.min) && screen.contains(r.max)) << name << " leaves the screen";
      rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " covers " << names[j];
  }
};

TEST_F(LayoutFitTest, HomeAndLevelControlsStayOnScreenAndApartOnEveryShape) {
  for (const engine::Vec2 px :
       {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    Start();
    RunSeconds(1.5);
    ExpectFitAndApart("Home", {"Title", "Play", "ToDailyScene", "OpenSettings", "OpenShop", "OpenBox"});

    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    GameScene::instance->Build("1_1");
    RunSeconds(1.5);
    SceneManager::instance->OpenScene(SceneName::Shop);
    RunSeconds(0.5);
    ExpectFitAndApart("Shop", {"Board"});
    ExpectFitAndApart("Shop", {"Plate", "Close"});
    SceneManager::instance->CloseScene(SceneName::Shop);
    RunSeconds(0.5);
    ExpectFitAndApart("Game", {"Btn_Menu", "Text_CurrentLevel", "CoinBoard", "Btn_Store", "Wheel",
                               "Btn_Shuffle", "Btn_Gift", "Btn_Tip", "Btn_FreeCoins"});
  }
}

TEST_F(LayoutFitTest, PrizeBoxPauseMenuSettingsAndHowToPlayStayOnScreenAndApartOnEveryShape) {
  struct Dialog {
    SceneName name;
    std::vector<std::string> controls;  // on its board, none covering another
  };
  const std::vector<Dialog> dialogs = {
      {SceneName::ExtraWords,
       {"Title", "Close", "Chest", "ProgressBar", "Note", "Btn_Collect", "Help", "BonusWords"}},
      {SceneName::Bonuswords, {"Title", "Close", "List", "OK"}},
      {SceneName::Menu, {"Title", "Close", "Resume", "Home", "Btn_Chapter", "Themes", "Settings", "RecommendObj"}},
      {SceneName::Settings,
       {"Title", "Close", "MusicSwitchLabel", "MusicSwitch", "SoundSwitchLabel", "SoundSwitch",
        "NotificationSwitchLabel", "NotificationSwitch", "OpenExplanation", "PrivacyPolicy"}},
      {SceneName::Explanation,
       {"Title", "Close", "Img_Content", "LeftArrow", "RightArrow", "Text_Explanation", "PointsObj"}},
  };
  for (const engine::Vec2 px :
       {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    settings.set_int("Chapter1", 6);  // no first-play explanation over the level
    Start();
    RunSeconds(1.5);
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    GameScene::instance->Build("1_2");
    RunSeconds(1.5);
    for (const Dialog& dialog : dialogs) {
      const std::string name(SceneObjectName(dialog.name));
      SCOPED_TRACE(name);
      SceneManager::instance->OpenScene(dialog.name);
      RunSeconds(0.5);
      // The how-to-play dialog over the level shows its middle page of the full tutorial: both arrows.
      if (dialog.name == SceneName::Explanation)
        SceneManager::instance->PanelAs<ExplanationScene>(dialog.name)->SetCurrentPage(2);
      ExpectFitAndApart(name, {"Board"});
      ExpectFitAndApart(name, dialog.controls);
      SceneManager::instance->CloseScene(dialog.name);
      RunSeconds(0.5);
    }
  }
}

}  // namespace
}  // namespace wordwheel
