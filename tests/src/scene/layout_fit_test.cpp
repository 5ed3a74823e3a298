// The home screen, the level panel and the store dialog on phones and tablets: every control stays
// on the screen and none covers another, at 9:16, 9:19.5 and 3:4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect2.h"
#include "src/core/level/game_scene.h"
#include "src/screens/chapter_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/app_config.h"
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
  // The same for objects found by path under the canvas.
  void ExpectPathsFitAndApart(const std::vector<std::string>& paths) {
    const engine::Rect2 screen = WorldRect(*scene.canvas.get());
    std::vector<engine::Rect2> rects;
    for (const std::string& path : paths) {
      engine::GameObject* object = Find(path);
      ASSERT_NE(object, nullptr) << path;
      rects.push_back(WorldRect(*object));
      EXPECT_TRUE(screen.contains(rects.back().min) && screen.contains(rects.back().max)) << path << " leaves the screen";
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << paths[i] << " covers " << paths[j];
  }
};

const engine::Vec2 kShapes[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};

TEST_F(LayoutFitTest, TheChapterMapWithAChapterUnfoldedStaysOnScreenAndApartOnEveryShape) {
  WriteData("chapters", "5\n5\n5\n5\n");
  for (const engine::Vec2 px : kShapes) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    settings.set_int("Chapter", 2);
    settings.set_int("Chapter1", 6);
    settings.set_int("Chapter2", 3);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    SceneManager::instance->ChangeTo(SceneName::Chapter);
    RunSeconds(1.5);
    ExpectPathsFitAndApart({"Chapter/Top/Back", "Chapter/Top/Title", "Chapter/Top/Home"});
    ExpectPathsFitAndApart({"Chapter/Top", "Chapter/LSR_Chapter"});

    ChapterScene& map = *ChapterScene::instance;
    Chapter* two = map.EntryOf(2);
    ASSERT_NE(two, nullptr);
    const engine::Vec3 head = two->Img_Red.get()->transform().position();
    TapWorld({head.x, head.y});
    Step(8);
    ASSERT_EQ(two->List_Level.size(), 5u);
    // Every plate, row and row part in view lies inside the list's width and apart from the others.
    const engine::Rect2 list = WorldRect(map.LSR_Chapter.get()->game_object());
    std::vector<std::pair<std::string, engine::Rect2>> parts;
    for (int chapter = 1; chapter <= 3; ++chapter) {
      Chapter* c = map.EntryOf(chapter);
      if (!c) continue;
      parts.emplace_back("chapter " + std::to_string(chapter), WorldRect(c->Img_Red.get()->game_object()));
      for (const auto& h : c->List_Level) {
        Level* row = h.get();
        const std::string name = row->Title.get()->text();
        parts.emplace_back(name, WorldRect(row->game_object()));
        const engine::Rect2 r = parts.back().second;
        for (engine::GameObject* piece : {&row->Title.get()->game_object(), row->FinishObj.get(),
                                          &row->Img_Btn.get()->game_object()}) {
          const engine::Rect2 p = WorldRect(*piece);
          EXPECT_TRUE(r.contains(p.min) && r.contains(p.max)) << name << ": " << piece->name() << " leaves its row";
        }
        EXPECT_FALSE(Overlap(WorldRect(*row->FinishObj.get()), WorldRect(row->Img_Btn.get()->game_object()))) << name;
      }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_GE(parts[i].second.min.x, list.min.x) << parts[i].first;
      EXPECT_LE(parts[i].second.max.x, list.max.x) << parts[i].first;
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " covers " << parts[j].first;
    }
  }
}

TEST_F(LayoutFitTest, TheStoreWithItsMostPacksStaysOnScreenAndApartOnEveryShape) {
  AppConfig config;
  for (int i = 1; i <= 6; ++i) config.coin_packs.push_back({"p" + std::to_string(i), 1000 * i, "$99.99"});
  AppConfig::Bind(&config);
  for (const engine::Vec2 px : kShapes) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    Start();
    RunSeconds(1.5);
    SceneManager::instance->OpenScene(SceneName::Shop);
    RunSeconds(0.5);
    ExpectPathsFitAndApart({"Shop/Board"});
    ExpectPathsFitAndApart({"Shop/Board/Title", "Shop/Board/Plate", "Shop/Board/FreeCoins", "Shop/Board/Pack1",
                            "Shop/Board/Pack2", "Shop/Board/Pack3", "Shop/Board/Pack4", "Shop/Board/Pack5",
                            "Shop/Board/Text_Message", "Shop/Board/Close"});
    EXPECT_EQ(Find("Shop/Board/Pack6"), nullptr);  // the board holds five
    ExpectPathsFitAndApart({"Shop/Board/Pack5/Coins", "Shop/Board/Pack5/Text_Coins", "Shop/Board/Pack5/Buy"});
  }
  AppConfig::Bind(nullptr);
}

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

}  // namespace
}  // namespace wordwheel
