// The chapter map as a player meets it: opened the way the pause menu opens it, read entry by
// entry, unfolded and folded by taps, scrolled by dragging and flinging, left by Home and Back.
#include "src/screens/chapter_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"
#include "tests/engine/resources/asset_files.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

constexpr int kChapters = 40;

class ChapterSceneTest : public testing::GameFixture {
 protected:
  ChapterSceneTest() {
    std::string counts, levels;
    for (int c = 1; c <= kChapters; ++c) {
      counts += "5\n";
      for (int l = 1; l <= 5; ++l)
        levels += std::to_string(c) + "_" + std::to_string(l) + "\tc;a;t\tact;cat\n";
    }
    WriteData("chapters", counts);
    WriteData("WordsGameData", levels);
    // The two pictures of a level's button, so the test sees which one shows.
    for (const char* picture : {"Play.png", "Replay.png"}) {
      std::filesystem::create_directories(dir / "Chapter");
      std::ofstream(dir / "Chapter" / picture, std::ios::binary) << engine::test::png(200, 90);
    }
  }

  // Starts the game, waits for the home screen's gate, then changes to the chapter map as the
  // pause menu's button does and waits for its refill.
  void OpenChapterMap() {
    settings.set_int("First", 1);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    SceneManager::instance->ChangeTo(SceneName::Chapter);
    RunSeconds(1.5);
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Chapter);
  }

  ChapterScene& map() { return *ChapterScene::instance; }
  Chapter* Entry(int chapter) { return map().EntryOf(chapter); }
  static std::string ProgressText(Chapter& c) { return c.LvProgress.get()->text(); }
  static float Alpha(engine::GameObject& o) { return o.get_component<engine::CanvasGroup>()->alpha(); }
  // The progress keys as stored, whatever their type.
  std::map<std::string, std::string> Stored() {
    std::map<std::string, std::string> out;
    for (const char* key : {"Chapter", "Chapter1", "Chapter2", "Chapter3", "CurrentLevel"})
      out[key] = settings.has_key(key)
                     ? settings.get_string(key, "?") + "|" + std::to_string(settings.get_int(key, -99))
                     : "absent";
    return out;
  }
  engine::ScrollRect& Scroll() { return *map().LSR_Chapter.get()->scroll_rect(); }

  // The entry's plate, on screen.
  engine::Vec2 ScreenOf(engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    return input->camera().world_to_screen({p.x, p.y});
  }
  void TapEntry(int chapter) {
    Chapter* c = Entry(chapter);
    ASSERT_NE(c, nullptr) << "chapter " << chapter << " has no entry";
    const engine::Vec3 p = c->Img_Red.get()->transform().position();
    TapWorld({p.x, p.y});
  }
  // A finger drag of `dy_px` (negative: up the screen) over `frames` frames, then lifted.
  void Drag(engine::Vec2 from_px, float dy_px, int frames) {
    pointer.press(from_px);
    Step();
    for (int i = 1; i <= frames; ++i) {
      pointer.move_to(from_px + engine::Vec2{0, dy_px * static_cast<float>(i) / static_cast<float>(frames)});
      Step();
    }
    pointer.release();
    Step();
  }
  engine::Vec2 ListCentrePx() {
    const engine::Vec3 p = map().LSR_Chapter.get()->transform().position();
    return input->camera().world_to_screen({p.x, p.y});
  }
  // Level rows alive under the entry, as the player sees them.
  struct RowSeen {
    std::string title;
    bool finished;
    bool button;
    bool play_picture;
    float alpha;
  };
  std::vector<RowSeen> Rows(Chapter& c) {
    std::vector<RowSeen> out;
    for (const auto& h : c.List_Level) {
      Level* row = h.get();
      if (!row || row->game_object().destroy_requested()) continue;
      engine::Image* button = row->Img_Btn.get();
      out.push_back({row->Title.get()->text(), row->FinishObj.get()->active_self(),
                     button->game_object().active_self(),
                     button->override_sprite().valid && button->override_sprite().key == row->BtnSP.key,
                     Alpha(row->game_object())});
    }
    return out;
  }
};

TEST_F(ChapterSceneTest, WithChapterThreeCurrentEarlierChaptersReadClearAndLaterOnesAreLockedAtHalfAlpha) {
  settings.set_int("Chapter", 3);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 6);
  settings.set_int("Chapter3", 4);
  OpenChapterMap();
  // The map opens on chapter 3; a drag down brings chapters 1 and 2 into view.
  Drag(ListCentrePx(), 900, 10);
  RunSeconds(1.0);
  struct Expected {
    int chapter;
    std::string progress;
    float alpha;
    engine::Color tint;
  };
  const std::vector<Expected> table = {
      {1, "Clear", 1, Chapter::kClearTint}, {2, "Clear", 1, Chapter::kClearTint},
      {3, "4/5", 1, Chapter::kOpenTint},    {4, "-/-", 0.5f, Chapter::kOpenTint},
      {5, "-/-", 0.5f, Chapter::kOpenTint},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.chapter);
    Chapter* c = Entry(e.chapter);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Title.get()->text(), "Chapter " + std::to_string(e.chapter));
    EXPECT_EQ(ProgressText(*c), e.progress);
    EXPECT_FLOAT_EQ(Alpha(c->game_object()), e.alpha);
    EXPECT_EQ(c->Img_Red.get()->color(), e.tint);
  }
}

TEST_F(ChapterSceneTest, TheMapOpensWithTheCurrentChapterAtTheTopOfTheList) {
  settings.set_int("Chapter", 25);
  settings.set_int("Chapter25", 2);
  OpenChapterMap();
  Chapter* current = Entry(25);
  ASSERT_NE(current, nullptr);
  const engine::Rect2 view = Scroll().view_bounds();
  const float top =
      map().LSR_Chapter.get()->transform().inverse_transform_point(current->transform().position()).y +
      current->transform().size().y / 2;
  EXPECT_NEAR(top, view.max.y, 0.05f);
  EXPECT_EQ(ProgressText(*current), "2/5");
}

TEST_F(ChapterSceneTest, AFirstLaunchShowsChapterOneCurrentWithOnlyItsFirstLevelPlayable) {
  settings.set_int("Chapter1", 1);
  OpenChapterMap();
  EXPECT_EQ(ProgressText(*Entry(1)), "1/5");
  TapEntry(1);
  Step(6);
  const std::vector<RowSeen> rows = Rows(*Entry(1));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[0].button && rows[0].play_picture);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(rows[static_cast<std::size_t>(i)].button) << i;
}

TEST_F(ChapterSceneTest, UnfoldingChapterTwoMakesOneRowAFrameShowingClearedNextAndLockedLevels) {
  settings.set_int("Chapter", 3);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 3);
  settings.set_int("Chapter3", 1);
  OpenChapterMap();
  Drag(ListCentrePx(), 900, 10);
  RunSeconds(1.0);
  const float closed_height = Entry(2)->transform().size().y;
  TapEntry(2);  // the tap's release frame makes the first row
  Chapter& two = *Entry(2);
  EXPECT_EQ(Rows(two).size(), 1u);
  for (std::size_t n = 2; n <= 5; ++n) {
    Step();
    EXPECT_EQ(Rows(two).size(), n);
  }
  Step(3);
  EXPECT_EQ(Rows(two).size(), 5u);
  EXPECT_EQ(ChapterScene::ShowChapter, 2);
  EXPECT_GT(two.transform().size().y, closed_height + 4);  // the entry grew around its rows
  // Chapter 3's entry moved down below the rows instead of lying under them.
  EXPECT_LT(Entry(3)->transform().position().y + Entry(3)->transform().size().y / 2,
            two.transform().position().y - two.transform().size().y / 2 + 0.01f);

  const std::vector<RowSeen> rows = Rows(two);
  const std::vector<RowSeen> expected = {
      {"Level 6", true, true, false, 1},       {"Level 7", true, true, false, 1},
      {"Level 8", false, true, true, 1},       {"Level 9", false, false, false, 0.5f},
      {"Level 10", false, false, false, 0.5f},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(rows[i].title, expected[i].title);
    EXPECT_EQ(rows[i].finished, expected[i].finished);
    EXPECT_EQ(rows[i].button, expected[i].button);
    EXPECT_EQ(rows[i].play_picture, expected[i].play_picture);
    EXPECT_FLOAT_EQ(rows[i].alpha, expected[i].alpha);
  }
}

TEST_F(ChapterSceneTest, TappingAnotherChapterFoldsTheFirstWhileItUnfoldsAndTappingItAgainFoldsIt) {
  settings.set_int("Chapter", 3);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 6);
  settings.set_int("Chapter3", 2);
  OpenChapterMap();
  Drag(ListCentrePx(), 900, 10);
  RunSeconds(1.0);
  TapEntry(1);
  Step(8);
  ASSERT_EQ(Rows(*Entry(1)).size(), 5u);
  TapEntry(2);
  EXPECT_EQ(ChapterScene::ShowChapter, 2);
  // One row goes from chapter 1 and one comes to chapter 2 each frame.
  std::vector<std::size_t> one, two;
  for (int frame = 0; frame < 6; ++frame) {
    one.push_back(Rows(*Entry(1)).size());
    two.push_back(Rows(*Entry(2)).size());
    Step();
  }
  EXPECT_EQ(one, (std::vector<std::size_t>{4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(two, (std::vector<std::size_t>{1, 2, 3, 4, 5, 5}));

  TapEntry(2);
  EXPECT_EQ(ChapterScene::ShowChapter, 0);
  Step(6);
  EXPECT_TRUE(Rows(*Entry(2)).empty());
}

TEST_F(ChapterSceneTest, ALockedChapterAndALockedLevelTakeNoTap) {
  settings.set_int("Chapter", 2);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 2);
  settings.set_string("CurrentLevel", "2_2");
  OpenChapterMap();
  TapEntry(3);
  Step(6);
  EXPECT_EQ(ChapterScene::ShowChapter, 0);
  EXPECT_TRUE(Rows(*Entry(3)).empty());

  TapEntry(2);
  Step(8);
  Level* locked = Entry(2)->List_Level[3].get();  // 2_4
  ASSERT_NE(locked, nullptr);
  // Where its button would be: nothing there takes the tap.
  const engine::Vec3 p = locked->Img_Btn.get()->transform().position();
  TapWorld({p.x, p.y});
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Chapter);
  EXPECT_EQ(ChapterScene::ShowChapter, 2);
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "2_2");
}

TEST_F(ChapterSceneTest, AReachedLevelsButtonReplaysItAndMakesItTheStoredCurrentLevel) {
  settings.set_int("Chapter", 2);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 3);
  settings.set_string("CurrentLevel", "2_3");
  OpenChapterMap();
  Drag(ListCentrePx(), 900, 10);
  RunSeconds(1.0);
  TapEntry(1);
  Step(8);
  Level* second = Entry(1)->List_Level[1].get();
  ASSERT_NE(second, nullptr);
  const engine::Vec3 p = second->Img_Btn.get()->transform().position();
  TapWorld({p.x, p.y});
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_EQ(GameScene::BuildLvid, "1_2");
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_2");
  EXPECT_EQ(settings.get_int("Chapter2", 0), 3);  // replaying takes no progress back
  EXPECT_EQ(settings.get_int("Chapter", 0), 2);
}

TEST_F(ChapterSceneTest, DraggingScrollsWithoutTappingAndAFlingKeepsGoingThroughRecycledEntries) {
  settings.set_int("Chapter", 1);
  settings.set_int("Chapter1", 1);
  OpenChapterMap();
  engine::RecyclingList& list = *map().LSR_Chapter.get();
  // Entries that fit on the screen at once, plus two (the ones cut by the list's edges).
  const int most_alive =
      static_cast<int>(Scroll().view_bounds().size().y / (list.cell_height() + list.spacing())) + 2;
  // A slow drag up the screen by 600 px moves the list with the finger and unfolds nothing.
  Drag(ListCentrePx(), -600, 30);
  const float after_drag = Scroll().content_bounds().max.y;
  EXPECT_EQ(ChapterScene::ShowChapter, 0);
  EXPECT_GT(after_drag - Scroll().view_bounds().max.y, 2.0f);
  // A quick flick: the list keeps moving after the finger lifts, and slows down.
  Drag(ListCentrePx(), -500, 4);
  const float at_lift = Scroll().content_bounds().max.y;
  int max_alive = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    max_alive = std::max(max_alive, map().LSR_Chapter.get()->cell_count());
  }
  EXPECT_GT(Scroll().content_bounds().max.y - at_lift, 3.0f);
  EXPECT_GT(map().LSR_Chapter.get()->first_index(), 8);
  EXPECT_LE(max_alive, most_alive);
  EXPECT_EQ(ChapterScene::ShowChapter, 0);
}

TEST_F(ChapterSceneTest, HomeGoesHomeAndBackBuildsTheStoredCurrentLevel) {
  settings.set_int("Chapter", 2);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 4);
  settings.set_string("CurrentLevel", "2_4");
  OpenChapterMap();
  Tap("Chapter/Top/Back");
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_EQ(GameScene::BuildLvid, "2_4");

  SceneManager::instance->ChangeTo(SceneName::Chapter);
  RunSeconds(1.5);
  Tap("Chapter/Top/Home");
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
}

// Stored values no build of the game writes: the map still opens, shows a sane state, and the
// store is left as it was.
TEST_F(ChapterSceneTest, NonsenseInTheStoreStillOpensASaneMapAndChangesNothingStored) {
  struct Case {
    const char* what;
    std::function<void(engine::Settings&)> store;
    int shown_chapter;
    std::string shown_progress;
  };
  const std::vector<Case> cases = {
      {"Chapter negative", [](engine::Settings& s) { s.set_int("Chapter", -3); }, 1, "1/5"},
      {"Chapter zero", [](engine::Settings& s) { s.set_int("Chapter", 0); }, 1, "1/5"},
      {"Chapter huge", [](engine::Settings& s) { s.set_int("Chapter", 2000000000); }, kChapters, "1/5"},
      {"Chapter not a number", [](engine::Settings& s) { s.set_string("Chapter", "three"); }, 1, "1/5"},
      {"progress negative",
       [](engine::Settings& s) {
         s.set_int("Chapter", 2);
         s.set_int("Chapter2", -7);
       },
       2, "1/5"},
      {"progress huge",
       [](engine::Settings& s) {
         s.set_int("Chapter", 2);
         s.set_int("Chapter2", 1 << 30);
       },
       2, "5/5"},
      {"progress not a number",
       [](engine::Settings& s) {
         s.set_int("Chapter", 2);
         s.set_string("Chapter2", "x");
       },
       2, "1/5"},
      {"current level past the content",
       [](engine::Settings& s) {
         s.set_int("Chapter", 3);
         s.set_string("CurrentLevel", "9999_9");
       },
       3, "1/5"},
      {"table shorter than Chapter", [](engine::Settings& s) { s.set_int("Chapter", kChapters + 15); },
       kChapters, "1/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.delete_all();
    settings.set_string("CurrentLevel", "2_1");
    c.store(settings);
    const std::map<std::string, std::string> before = Stored();
    OpenChapterMap();
    Chapter* current = Entry(c.shown_chapter);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(ProgressText(*current), c.shown_progress);
    TapEntry(c.shown_chapter);
    Step(8);
    EXPECT_EQ(Rows(*Entry(c.shown_chapter)).size(), 5u);
    Tap("Chapter/Top/Back");  // builds whatever "CurrentLevel" holds; a missing record builds nothing
    RunSeconds(1.5);
    EXPECT_EQ(SceneManager::SceneList.front(), SceneName::Game);
    EXPECT_EQ(Stored(), before);
  }
}

}  // namespace
}  // namespace wordwheel
