// The home screen, the level panel and the dialogs on phones and tablets: every control stays on
// the screen and none covers another, and every text stands in its box with all its words, at
// 9:16, 9:19.5 and 3:4.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/rect2.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "src/core/level/game_scene.h"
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

// The words of a text, in order, whatever its line breaks.
std::vector<std::string> Words(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// The rectangle a text's lines cover, in world units, centred in its box as the game's texts are.
engine::Rect2 InkRect(const engine::Text& text) {
  const engine::TextFit& fit = text.fitted();
  std::string joined;
  for (const std::string& line : fit.lines) joined += (joined.empty() ? "" : "\n") + line;
  const engine::Vec2 ink = engine::estimate_text_size(joined, fit.font_size, text.line_spacing());
  const engine::Vec3 p = text.game_object().transform().position();
  const engine::Vec3 s = text.game_object().transform().lossy_scale();
  const engine::Vec2 half{ink.x * s.x / 2, ink.y * s.y / 2};
  return {{p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y}};
}

// `inner` lies within `outer` shrunk by `inset` on each side.
bool Within(const engine::Rect2& inner, const engine::Rect2& outer, engine::Vec2 inset) {
  constexpr float kSlack = 1e-3f;
  return inner.min.x >= outer.min.x + inset.x - kSlack && inner.max.x <= outer.max.x - inset.x + kSlack &&
         inner.min.y >= outer.min.y + inset.y - kSlack && inner.max.y <= outer.max.y - inset.y + kSlack;
}

const std::vector<engine::Vec2> kScreenShapesPx = {{1080, 1920}, {1080, 2340}, {1536, 2048}};

class LayoutFitTest : public testing::GameFixture {
 protected:
  // Every text of the panel, shown or not yet shown, stands in its box at a size best fit allows,
  // with every word of it on its lines; and no text has logged that it does not fit.
  void ExpectEveryTextFits(const std::string& panel) {
    for (engine::Text* text : Find(panel)->get_components_in_children<engine::Text>(true)) {
      if (text->text().empty()) continue;
      SCOPED_TRACE(panel + "/" + text->game_object().name() + ": " + text->text());
      const engine::TextFit& fit = text->fitted();
      EXPECT_TRUE(fit.fits);
      EXPECT_EQ(Words(fit.lines), Words({text->text()}));
    }
    EXPECT_FALSE(lines.contains("does not fit")) << panel;
  }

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
  for (const engine::Vec2 px : kScreenShapesPx) {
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

TEST_F(LayoutFitTest, TheLevelTitleKeepsItsNumberOnOneLineFromLevelOneToLevelTenThousand) {
  struct Case {
    const char* lvid;
    const char* title;
  };
  const std::vector<Case> cases = {{"1_1", "LEVEL 1"}, {"20_5", "LEVEL 100"}, {"2000_5", "LEVEL 10000"}};
  for (const engine::Vec2 px : kScreenShapesPx) {
    screen_px = px;
    Start();
    RunSeconds(1.5);
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y << ", " << c.lvid);
      GameScene::instance->Build(c.lvid);
      RunSeconds(0.1);
      const engine::Text* title = GameScene::instance->Text_CurrentLevel.get();
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->fitted().lines, std::vector<std::string>{c.title});
      EXPECT_TRUE(title->fitted().fits);
    }
    // Up to level 999 the box is wide enough for the title's own size.
    GameScene::instance->Build("199_5");
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(GameScene::instance->Text_CurrentLevel.get()->fitted().font_size,
                    GameScene::instance->Text_CurrentLevel.get()->font_size());
    ExpectEveryTextFits("Game");
  }
}

TEST_F(LayoutFitTest, EveryToastOfTheLevelStaysOnItsPillBackground) {
  for (const engine::Vec2 px : kScreenShapesPx) {
    screen_px = px;
    Start();
    RunSeconds(1.5);
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    GameScene::instance->Build("1_1");
    RunSeconds(1.0);
    for (const std::string_view tip : {GameScene::kTipLength, GameScene::kTipFoundAlready,
                                       GameScene::kTipBonusAlready, GameScene::kTipNoFreeCoins}) {
      SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y << ": " << tip);
      GameScene::instance->ShowTip(tip);
      RunSeconds(0.3);
      const engine::Text& text = *GameScene::instance->Text_Tip.get();
      ASSERT_EQ(text.text(), tip);
      const engine::Rect2 back = WorldRect(*Find("Game")->find_descendant("Tran_Tip")->find_descendant("Back"));
      // The pill's ends are round (half its height each); a little room stays above and below.
      const float back_h = back.max.y - back.min.y;
      EXPECT_TRUE(Within(InkRect(text), back, {back_h / 2, back_h * 0.05f}));
      EXPECT_TRUE(text.fitted().fits);
    }
  }
}

TEST_F(LayoutFitTest, EveryTextOfTheDialogsStandsInItsBoxWithAllItsWords) {
  for (const engine::Vec2 px : kScreenShapesPx) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    Start();
    RunSeconds(1.5);
    ExpectEveryTextFits("Home");
    for (const SceneName dialog : {SceneName::Shop, SceneName::RateUs, SceneName::OceanTip, SceneName::Success}) {
      SceneManager::instance->OpenScene(dialog);
      RunSeconds(0.6);
      ExpectEveryTextFits(std::string(SceneObjectName(dialog)));
      SceneManager::instance->CloseScene(dialog);
      RunSeconds(0.6);
    }
  }
}

}  // namespace
}  // namespace wordwheel
