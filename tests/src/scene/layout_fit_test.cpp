// The home screen, the level panel and the dialogs on phones and tablets: every control stays on
// the screen and none covers another, and every text stands in its box with all its words, at
// 9:16, 9:19.5 and 3:4.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/rect2.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "src/core/access_settings.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/explanation_scene.h"
#include "src/scene/consent_layout.h"
#include "src/screens/chapter_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/app_config.h"
#include "src/services/ui/screen_helper.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

// The object's rectangle in world units (no rotation on these controls).
engine::Rect2 WorldRect(const engine::GameObject& object) {
  // Transform position is where the pivot sits, not the centre, so the corners are worked out from
  // it. A 2 x 1 object at scale 1.5 with pivot (0.5, 0) at the origin covers x from -1.5 to 1.5
  // and y from 0 to 1.5.
  const engine::Transform& t = object.transform();
  const engine::Vec3 p = t.position();
  const engine::Vec3 s = t.lossy_scale();
  // The lossy scale takes in the parents' scales too, so a dialog shrunk through its board is
  // measured at the size it has on screen.
  const engine::Vec2 size{t.size().x * s.x, t.size().y * s.y};
  const engine::Vec2 pivot = t.pivot();
  return {{p.x - pivot.x * size.x, p.y - pivot.y * size.y},
          {p.x + (1 - pivot.x) * size.x, p.y + (1 - pivot.y) * size.y}};
}

// True when the two rectangles share an area in both axes; the order of the arguments does not
// matter.
bool Overlap(const engine::Rect2& a, const engine::Rect2& b) {
  // With a.max.x = 2 and b.min.x = 2 the test 2 < 2 - 0.001 fails, so neighbours that touch, or
  // intrude by less than a thousandth of a unit, count as apart. This also absorbs float rounding.
  constexpr float kTouch = 1e-3f;  // sharing an edge is not covering
  return a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch && a.min.y < b.max.y - kTouch &&
         b.min.y < a.max.y - kTouch;
}

// The words of a text, in order, whatever its line breaks.
std::vector<std::string> Words(const std::vector<std::string>& lines) {
  // Splitting at whitespace makes a wrapped text equal to its source: {"LEVEL", "10000"} and
  // {"LEVEL 10000"} both give two words. A word broken in the middle gives an extra piece and so
  // compares unequal.
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// The rectangle a text's lines cover, in world units, centred in its box as the game's texts are.
engine::Rect2 InkRect(const engine::Text& text) {
  // The fitted lines and font size are used, not the text's nominal ones, because best fit may
  // have wrapped or shrunk it.
  const engine::TextFit& fit = text.fitted();
  std::string joined;
  for (const std::string& line : fit.lines) joined += (joined.empty() ? "" : "\n") + line;
  // The estimate is in the text's own units; the lossy scale below turns it into world units.
  const engine::Vec2 ink = engine::estimate_text_size(joined, fit.font_size, text.line_spacing());
  // The position is taken as the middle of the ink, which holds for a text whose pivot is at its
  // centre.
  const engine::Vec3 p = text.game_object().transform().position();
  const engine::Vec3 s = text.game_object().transform().lossy_scale();
  const engine::Vec2 half{ink.x * s.x / 2, ink.y * s.y / 2};
  return {{p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y}};
}

// `inner` lies within `outer` shrunk by `inset` on each side.
bool Within(const engine::Rect2& inner, const engine::Rect2& outer, engine::Vec2 inset) {
  // The slack loosens each side a little, so ink that exactly meets the inset edge still passes
  // despite rounding.
  constexpr float kSlack = 1e-3f;
  return inner.min.x >= outer.min.x + inset.x - kSlack && inner.max.x <= outer.max.x - inset.x + kSlack &&
         inner.min.y >= outer.min.y + inset.y - kSlack && inner.max.y <= outer.max.y - inset.y + kSlack;
}

// The canvas is 12.8 units tall whatever the pixels, so these shapes differ in width: 7.2, about
// 5.91 and 9.6 units. The second is the tight one for anything laid out across the screen.
const std::vector<engine::Vec2> kScreenShapesPx = {{1080, 1920}, {1080, 2340}, {1536, 2048}};

// Checks shared by the layout tests. A test sets screen_px before Start to boot the game at that
// shape, or calls input->set_screen_size_px afterwards to resize a running one, then lets time run
// before it measures.
class LayoutFitTest : public testing::GameFixture {
 protected:
  // Every text of the panel, shown or not yet shown, stands in its box at a size best fit allows,
  // with every word of it on its lines; and no text has logged that it does not fit.
  void ExpectEveryTextFits(const std::string& panel) {
    // The panel must already exist, since the result of Find is used unchecked. Passing true
    // brings in inactive children, so texts that appear later in play are measured as well.
    for (engine::Text* text : Find(panel)->get_components_in_children<engine::Text>(true)) {
      // An empty text has no words to place, so it says nothing about its box.
      if (text->text().empty()) continue;
      SCOPED_TRACE(panel + "/" + text->game_object().name() + ": " + text->text());
      const engine::TextFit& fit = text->fitted();
      EXPECT_TRUE(fit.fits);
      // Line breaks may differ from the source, but a dropped, cut or reordered word fails here.
      EXPECT_EQ(Words(fit.lines), Words({text->text()}));
    }
    // The search is not limited to this panel: a message from another text that is still in the
    // captured log fails here too, and the panel name then tells where it was noticed.
    EXPECT_FALSE(lines.contains("does not fit")) << panel;
  }

  // Finds each name at any depth below the panel, checks it against the canvas rectangle, then
  // compares the pairs. A parent and its child overlap by nature, so they must go in separate
  // calls; that is why the tests check "Board" by itself.
  void ExpectFitAndApart(const std::string& panel, const std::vector<std::string>& names) {
    const engine::Rect2 screen = WorldRect(*scene.canvas.get());
    std::vector<engine::Rect2> rects;
    for (const std::string& name : names) {
      engine::GameObject* object = Find(panel)->find_descendant(name);
      // A failed ASSERT leaves this helper but not the test that called it, so the test carries on
      // with its next check.
      ASSERT_NE(object, nullptr) << name;
      const engine::Rect2 r = WorldRect(*object);
      EXPECT_TRUE(screen.contains(r.min) && screen.contains(r.max)) << name << " leaves the screen";
      rects.push_back(r);
    }
    // Starting j after i compares each pair once and no object with itself: nine names make 36
    // comparisons. The names and rectangles share indices because a missing object has already
    // ended the helper.
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " covers " << names[j];
  }
  // The same for objects found by path under the canvas.
  void ExpectPathsFitAndApart(const std::vector<std::string>& paths) {
    // Full paths pick out one object where the same name occurs under several parents, such as the
    // parts of each store pack. Parents and children again belong in separate calls.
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

// Boots at each shape, opens the map, unfolds chapter 2 with a real tap, then compares plates and
// rows as one set, since unfolding is what could push rows over a neighbouring plate.
TEST_F(LayoutFitTest, TheChapterMapWithAChapterUnfoldedStaysOnScreenAndApartOnEveryShape) {
  // Four chapters of five levels each; the five rows expected from chapter 2 below depend on this.
  WriteData("chapters", "5\n5\n5\n5\n");
  for (const engine::Vec2 px : kShapes) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    // The progress is stored before Start. Chapter 2 is the one reached, so the map has a chapter
    // before it and others after it to lay out.
    settings.set_int("Chapter", 2);
    settings.set_int("Chapter1", 6);
    settings.set_int("Chapter2", 3);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    SceneManager::instance->ChangeTo(SceneName::Chapter);
    RunSeconds(1.5);
    ExpectPathsFitAndApart({"Chapter/Top/Back", "Chapter/Top/Title", "Chapter/Top/Home"});
    // The bar is compared with the list in a call of its own, because the buttons checked above
    // lie inside the bar.
    ExpectPathsFitAndApart({"Chapter/Top", "Chapter/LSR_Chapter"});

    ChapterScene& map = *ChapterScene::instance;
    Chapter* two = map.EntryOf(2);
    ASSERT_NE(two, nullptr);
    // The plate's own world position is the tap target, so the tap lands on it wherever this shape
    // has placed the chapter.
    const engine::Vec3 head = two->Img_Red.get()->transform().position();
    TapWorld({head.x, head.y});
    Step(8);
    // Without this check a tap that unfolded nothing would leave the row loop empty and the test
    // would pass having compared no rows.
    ASSERT_EQ(two->List_Level.size(), 5u);
    // Every plate, row and row part in view lies inside the list's width and apart from the others.
    const engine::Rect2 list = WorldRect(map.LSR_Chapter.get()->game_object());
    // Plates and rows go into one list so that a row is also compared with the plates of other
    // chapters, not just with its sibling rows.
    std::vector<std::pair<std::string, engine::Rect2>> parts;
    for (int chapter = 1; chapter <= 3; ++chapter) {
      Chapter* c = map.EntryOf(chapter);
      // The map may have no entry for a chapter; such a chapter is skipped. Chapter 2 was asserted
      // above, so the list is not left empty.
      if (!c) continue;
      parts.emplace_back("chapter " + std::to_string(chapter), WorldRect(c->Img_Red.get()->game_object()));
      for (const auto& h : c->List_Level) {
        Level* row = h.get();
        const std::string name = row->Title.get()->text();
        parts.emplace_back(name, WorldRect(row->game_object()));
        const engine::Rect2 r = parts.back().second;
        // The pieces are held against their own row and kept out of parts, where each would be
        // reported as overlapping the row it sits in.
        for (engine::GameObject* piece : {&row->Title.get()->game_object(), row->FinishObj.get(),
                                          &row->Img_Btn.get()->game_object()}) {
          const engine::Rect2 p = WorldRect(*piece);
          EXPECT_TRUE(r.contains(p.min) && r.contains(p.max)) << name << ": " << piece->name() << " leaves its row";
        }
        EXPECT_FALSE(Overlap(WorldRect(*row->FinishObj.get()), WorldRect(row->Img_Btn.get()->game_object()))) << name;
      }
    }
    // Containment is tested on the left and right sides alone: a row running past the list's top
    // or bottom edge is not an error here, while overlap is still checked in both directions.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_GE(parts[i].second.min.x, list.min.x) << parts[i].first;
      EXPECT_LE(parts[i].second.max.x, list.max.x) << parts[i].first;
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " covers " << parts[j].first;
    }
  }
}

// Offers one pack more than the board can show, so the test covers both the fullest layout and the
// pack that is left out.
TEST_F(LayoutFitTest, TheStoreWithItsMostPacksStaysOnScreenAndApartOnEveryShape) {
  AppConfig config;
  for (int i = 1; i <= 6; ++i) config.coin_packs.push_back({"p" + std::to_string(i), 1000 * i, "$99.99"});
  // Bound before Start so the setting is in place when the store is opened. The config is a local
  // variable, so it is unbound again at the end of the test, before it is destroyed.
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
    // The last pack's parts are checked apart from the list above because they lie inside Pack5
    // and would overlap it.
    ExpectPathsFitAndApart({"Shop/Board/Pack5/Coins", "Shop/Board/Pack5/Text_Coins", "Shop/Board/Pack5/Buy"});
  }
  AppConfig::Bind(nullptr);
}

// Measures the home screen first, then the level in the same run, with the store opened and closed
// over the level in between.
TEST_F(LayoutFitTest, HomeAndLevelControlsStayOnScreenAndApartOnEveryShape) {
  for (const engine::Vec2 px : kScreenShapesPx) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    Start();
    RunSeconds(1.5);
    ExpectFitAndApart("Home", {"Title", "Play", "ToDailyScene", "OpenSettings", "OpenShop", "OpenBox"});

    // The level is opened after the others are closed, and Build follows OpenScene because it
    // works on the scene's instance.
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    GameScene::instance->Build("1_1");
    RunSeconds(1.5);
    SceneManager::instance->OpenScene(SceneName::Shop);
    RunSeconds(0.5);
    ExpectFitAndApart("Shop", {"Board"});
    // Plate and Close are children of the board, so they are compared with each other and not with
    // it.
    ExpectFitAndApart("Shop", {"Plate", "Close"});
    SceneManager::instance->CloseScene(SceneName::Shop);
    RunSeconds(0.5);
    ExpectFitAndApart("Game", {"Btn_Menu", "Text_CurrentLevel", "CoinBoard", "Btn_Store", "Wheel",
                               "Btn_Shuffle", "Btn_Gift", "Btn_Tip", "Btn_FreeCoins"});
  }
}

// Steps the title from its shortest to its longest number within one run per shape, so each title
// also has to replace the previous one's fitted lines.
TEST_F(LayoutFitTest, TheLevelTitleKeepsItsNumberOnOneLineFromLevelOneToLevelTenThousand) {
  struct Case {
    const char* lvid;
    const char* title;
  };
  // With five levels to a chapter the number is (chapter - 1) * 5 + level: "20_5" gives 19 * 5 + 5
  // = 100 and "2000_5" gives 1999 * 5 + 5 = 10000.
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
      // Comparing the whole list of lines catches a wrap: "LEVEL" above "10000" would still hold
      // both words but would be two lines.
      EXPECT_EQ(title->fitted().lines, std::vector<std::string>{c.title});
      EXPECT_TRUE(title->fitted().fits);
    }
    // Up to level 999 the box is wide enough for the title's own size.
    GameScene::instance->Build("199_5");
    RunSeconds(0.1);
    // "199_5" is level 995. A fitted size equal to the nominal one shows that best fit did not
    // have to shrink the title; the longer titles above may be shrunk as long as they stay on one
    // line.
    EXPECT_FLOAT_EQ(GameScene::instance->Text_CurrentLevel.get()->fitted().font_size,
                    GameScene::instance->Text_CurrentLevel.get()->font_size());
    ExpectEveryTextFits("Game");
  }
}

// Shows each tip in turn and compares the estimated ink with the pill behind it. The text's own
// box is not enough, because the rounded ends take away width at the sides.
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
      // The tips follow one another quickly, so this makes sure the one being measured is the one
      // just asked for and not its predecessor.
      ASSERT_EQ(text.text(), tip);
      const engine::Rect2 back =
          WorldRect(*Find("Game")->find_descendant("Tran_Tip")->find_descendant("Back"));
      // The pill's ends are round (half its height each); a little room stays above and below.
      const float back_h = back.max.y - back.min.y;
      // For a pill one unit tall the ink must stay 0.5 from each end and 0.05 from the top and
      // bottom, which leaves it the straight middle part and 0.9 of the height.
      EXPECT_TRUE(Within(InkRect(text), back, {back_h / 2, back_h * 0.05f}));
      EXPECT_TRUE(text.fitted().fits);
    }
  }
}

// A small board (one column of four rows) and a big one (two columns of eight), as shipped.
constexpr const char* kSmallLevel = "20_5\ti;n;d;x;e\tdie;end;dine;index\n";
// Tabs separate the level id, the wheel's letters and the words. The seven letters here are the
// seven the wheel test counts, and the sixteen words make the two columns of eight.
constexpr const char* kBigLevel =
    "1601_1\to;g;c;i;o;n;l\tcon;gin;ion;log;nil;oil;clog;coin;cool;icon;lion;logo;long;colon;logic;"
    "cooling\n";

// Adds a level file with the small and the big board, and measures the built board in canvas units
// or in pixels of the current screen_px.
class BoardLayoutTest : public LayoutFitTest {
 protected:
  // The level file and the config are written before Start because the game reads them while it
  // comes up; a board built later depends on both.
  void StartOn(engine::Vec2 px) {
    screen_px = px;
    WriteData("WordsGameData", std::string(kSmallLevel) + kBigLevel);
    abtest.configs["game_start"] = R"({"open": 1})";  // the level data loads at once
    Start();
    RunSeconds(1.5);
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
  }
  void BuildAndSettle(const char* lvid) {
    GameScene::instance->Build(lvid);
    RunSeconds(1.0);  // the rows have appeared and the board has its scale
  }
  // Canvas units to screen pixels: the canvas is 12.8 units tall.
  float Px(float units) const { return units * screen_px.y / 12.8f; }
  engine::Rect2 Screen() { return WorldRect(*scene.canvas.get()); }
  // This is the group of rows at its current scale. Its parent "Game/Board" is the room it may
  // fill, and the two are compared to see how well the room is used.
  engine::Rect2 BoardRect() { return WorldRect(*Find("Game/Board/HAnswerGroup")); }
  // World width of the first word's first cell, so the board's scale is included. Other cells are
  // not looked at.
  float CellSide() {
    if (GameScene::List_EmptyAnswer.empty()) {
      // An ASSERT cannot be used in a function that returns a value, so the failure is recorded by
      // hand; the 0 returned then fails a caller's minimum as well.
      ADD_FAILURE() << "no board was built";
      return 0;
    }
    const Empty* cell = GameScene::List_EmptyAnswer.front().get()->List_Empty.front().get();
    return WorldRect(cell->game_object()).max.x - WorldRect(cell->game_object()).min.x;
  }
};

// Checks that cells are big enough to read, that the board stays clear of its neighbours, and that
// a big board is not left smaller than its room allows.
TEST_F(BoardLayoutTest, TheBoardUsesTheRoomBetweenTopBarAndWheelOnEveryShape) {
  struct Case {
    engine::Vec2 px;
    const char* lvid;
    float min_cell_px;  // on that screen
  };
  // The screens a player looks at: 540 x 960, 444 x 960 (9:19.5) and 720 x 960 (3:4).
  const std::vector<Case> cases = {
      {{540, 960}, "1601_1", 34}, {{444, 960}, "1601_1", 28}, {{720, 960}, "1601_1", 34},
      {{540, 960}, "20_5", 60},   {{444, 960}, "20_5", 55},   {{720, 960}, "20_5", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.px.x << " x " << c.px.y << ", " << c.lvid);
    StartOn(c.px);
    BuildAndSettle(c.lvid);
    const engine::Rect2 screen = Screen(), board = BoardRect();
    // On a screen 960 pixels tall one canvas unit is 75 pixels, so a minimum of 34 pixels asks for
    // a cell of about 0.45 units.
    EXPECT_GE(Px(CellSide()), c.min_cell_px);
    EXPECT_TRUE(screen.contains(board.min) && screen.contains(board.max)) << "the board leaves the screen";
    // It keeps clear of the top bar and of the wheel, whatever the shape.
    for (const char* neighbour : {"Btn_Menu", "Text_CurrentLevel", "CoinBoard", "Btn_Store", "Wheel"})
      EXPECT_FALSE(Overlap(board, WorldRect(*Find("Game")->find_descendant(neighbour)))) << neighbour;
    // A big board is only held back by the room: it fills its width or its height.
    if (std::string(c.lvid) == "1601_1") {
      // The board is scaled evenly, so one direction usually stops it before the other. The larger
      // of the two shares must come close to 1; the smaller may be anything. The small board is
      // not held to this.
      const engine::Rect2 room = WorldRect(*Find("Game/Board"));
      const float width_share = (board.max.x - board.min.x) / (room.max.x - room.min.x);
      const float height_share = (board.max.y - board.min.y) / (room.max.y - room.min.y);
      EXPECT_GT(std::max(width_share, height_share), 0.98f);
      EXPECT_GT(board.max.x - board.min.x, 0.7f * (screen.max.x - screen.min.x))
          << "well over half the width";
    }
  }
}

// A reader's larger text size: a small board's cells grow by the board's scale at once, a big one
// (held back by the room at every size) comes closer to the sides and its columns closer together
// at its next build, and either stays on the screen.
TEST_F(BoardLayoutTest, AtTheLargerTextSizesTheCellsGrowAndTheBoardStaysOnTheScreen) {
  auto built_at = [&](int size, const char* lvid) {
    AccessSettings::SetTextSize(size);
    StartOn({444, 960});
    BuildAndSettle(lvid);
    const engine::Rect2 screen = Screen(), board = BoardRect();
    EXPECT_TRUE(screen.contains(board.min) && screen.contains(board.max)) << "the board leaves the screen";
    return CellSide();
  };
  for (const char* lvid : {"20_5", "1601_1"}) {
    SCOPED_TRACE(lvid);
    const float normal = built_at(AccessSettings::kNormal, lvid);
    AccessSettings::SetTextSize(AccessSettings::kLarge);
    RunSeconds(0.1);
    const float at_once = CellSide();
    const float large = built_at(AccessSettings::kLarge, lvid);
    const float larger = built_at(AccessSettings::kLarger, lvid);
    EXPECT_GE(at_once, normal);
    if (std::string(lvid) == "20_5") {
      // Held back by the cells' largest size at Normal: it grows until the room holds it back.
      EXPECT_GT(large / normal, 1.1f);
      EXPECT_GE(larger, large);
    } else {
      EXPECT_GT(large / normal, 1.03f);
      EXPECT_GE(larger, large);
    }
  }
}

// Collects the distances from the screen edges over the shapes and compares them at the end, since
// a single shape cannot show whether the controls follow the edges.
TEST_F(BoardLayoutTest, OnTallScreensTheLevelStillReachesFromTopToBottomAndTheLettersStayOnTheWheel) {
  std::vector<float> top_y, bottom_y;
  for (const engine::Vec2 px : kScreenShapesPx) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    StartOn(px);
    BuildAndSettle("1601_1");
    const engine::Rect2 screen = Screen();
    // The top bar keeps to the top edge and the bottom buttons to the bottom one: no empty bands.
    const engine::Rect2 menu = WorldRect(*Find("Game")->find_descendant("Btn_Menu"));
    const engine::Rect2 coins = WorldRect(*Find("Game")->find_descendant("Btn_FreeCoins"));
    // Measured from the button's centre to the edge in canvas units, which makes the values
    // comparable between screens of different pixel heights.
    top_y.push_back(screen.max.y - (menu.min.y + menu.max.y) / 2);
    bottom_y.push_back((coins.min.y + coins.max.y) / 2 - screen.min.y);
    const engine::Rect2 wheel = WorldRect(*Find("Game")->find_descendant("Wheel"));
    engine::GameObject* letters = Find("Game/Wheel/LettersGroup");
    // Seven letters come from the big level. The count keeps the loop from passing on an empty or
    // half-filled wheel.
    ASSERT_EQ(letters->child_count(), 7);
    for (int i = 0; i < letters->child_count(); ++i) {
      // The test is against the wheel's bounding rectangle, not its circle.
      const engine::Rect2 letter = WorldRect(letters->child(i));
      EXPECT_TRUE(wheel.contains(letter.min) && wheel.contains(letter.max))
          << "letter " << i << " leaves the wheel";
    }
  }
  // The first shape, 9:16, is the reference. The tolerance of 0.05 units is 7.5 pixels on a screen
  // 1920 pixels tall.
  for (std::size_t i = 1; i < top_y.size(); ++i) {
    EXPECT_NEAR(top_y[i], top_y[0], 0.05f);
    EXPECT_NEAR(bottom_y[i], bottom_y[0], 0.05f);
  }
}

// The level is built once and the window then changes under it, so a layout worked out solely in
// Build would fail here.
TEST_F(BoardLayoutTest, AResizedWindowLaysTheLevelOutAgain) {
  StartOn({540, 960});
  BuildAndSettle("1601_1");
  // Taken before the first resize; the narrower windows below are compared with it.
  const float wide_board = BoardRect().max.x - BoardRect().min.x;
  for (const engine::Vec2 px : {engine::Vec2{444, 960}, engine::Vec2{360, 960}, engine::Vec2{720, 960}}) {
    SCOPED_TRACE(::testing::Message() << "resized to " << px.x << " x " << px.y);
    screen_px = px;
    input->set_screen_size_px(px);
    RunSeconds(0.1);
    const engine::Rect2 screen = Screen();
    // The height stays 12.8 units and the width follows the window: 444 x 960 gives 5.92 units and
    // 360 x 960 gives 4.8. This shows the canvas has taken the new size before the controls are
    // judged.
    EXPECT_NEAR(screen.max.x - screen.min.x, 12.8f * px.x / px.y, 1e-3f);
    ExpectFitAndApart("Game", {"Btn_Menu", "Text_CurrentLevel", "CoinBoard", "Btn_Store", "Wheel",
                               "Btn_Shuffle", "Btn_Gift", "Btn_Tip", "Btn_FreeCoins"});
    const engine::Rect2 board = BoardRect();
    EXPECT_TRUE(screen.contains(board.min) && screen.contains(board.max)) << "the board leaves the screen";
    // Just the narrower windows have to shrink the board. At 720 pixels it must still fit, but no
    // growth is asked for.
    if (px.x < 540) {
      EXPECT_LT(board.max.x - board.min.x, wide_board);
    }
  }
}

// Goes wider, narrower and back to the starting size, so the background has to grow and shrink
// again in a single run.
TEST_F(LayoutFitTest, AResizedWindowKeepsTheHomeScreenCoveredAndItsButtonsOnIt) {
  screen_px = {540, 960};
  Start();
  RunSeconds(1.5);
  for (const engine::Vec2 px : {engine::Vec2{900, 960}, engine::Vec2{400, 960}, engine::Vec2{540, 960}}) {
    SCOPED_TRACE(::testing::Message() << "resized to " << px.x << " x " << px.y);
    input->set_screen_size_px(px);
    RunSeconds(0.1);
    const engine::Rect2 screen = WorldRect(*scene.canvas.get());
    const engine::Rect2 background = WorldRect(*Find("Home/BG"));
    EXPECT_TRUE(background.contains(screen.min) && background.contains(screen.max)) << "a bare edge shows";
    // The picture must keep its proportions while covering the screen, so the excess is cut off.
    // At 900 x 960 the canvas is 12 units wide, and a background of that width has to be about
    // 21.3 units tall.
    EXPECT_NEAR((background.max.x - background.min.x) / (background.max.y - background.min.y), 720.0f / 1280,
                1e-4f);
    ExpectFitAndApart("Home", {"Title", "Play", "ToDailyScene", "OpenSettings", "OpenShop", "OpenBox"});
  }
}

// A wide window (900 x 700), then a phone's and a tall one's: every screen's background keeps its art's
// shape (its bubbles, stars and hills stay round) and still covers the whole screen.
TEST_F(LayoutFitTest, EveryScreensBackgroundKeepsItsArtsShapeAndCoversTheScreenAtAnyWindowShape) {
  screen_px = {900, 700};
  Start();
  RunSeconds(1.5);
  struct Background {
    SceneName panel;
    const char* path;
  };
  const Background kBackgrounds[] = {{SceneName::Home, "Home/BG"},
                                     {SceneName::Game, "Game/BG"},
                                     {SceneName::Chapter, "Chapter/Background"},
                                     {SceneName::Theme, "Theme/BG"},
                                     {SceneName::Daily, "Daily/Background"}};
  for (const engine::Vec2 px : {engine::Vec2{900, 700}, engine::Vec2{540, 960}, engine::Vec2{540, 1170}}) {
    input->set_screen_size_px(px);
    RunSeconds(0.1);
    for (const Background& b : kBackgrounds) {
      SCOPED_TRACE(::testing::Message() << b.path << " at " << px.x << " x " << px.y);
      SceneManager::instance->OpenScene(b.panel);
      RunSeconds(0.6);
      const engine::Rect2 screen = WorldRect(*scene.canvas.get());
      const engine::Rect2 background = WorldRect(*Find(b.path));
      EXPECT_NEAR((background.max.x - background.min.x) / (background.max.y - background.min.y),
                  720.0f / 1280, 1e-3f);
      EXPECT_TRUE(background.contains(screen.min) && background.contains(screen.max)) << "a bare edge shows";
      SceneManager::instance->CloseScene(b.panel);
      RunSeconds(0.6);
    }
  }
}

// A picture file the assets can size: the PNG signature and an IHDR chunk of `w` x `h` pixels.
void WritePicture(const std::filesystem::path& path, unsigned w, unsigned h) {
  std::filesystem::create_directories(path.parent_path());
  // Width and height are written high byte first, as PNG requires: 600 becomes 0, 0, 2, 88. No
  // pixel data follows, so the file serves for reading its size and not for drawing.
  const unsigned char png[] = {0x89,
                               'P',
                               'N',
                               'G',
                               '\r',
                               '\n',
                               0x1A,
                               '\n',
                               0,
                               0,
                               0,
                               13,
                               'I',
                               'H',
                               'D',
                               'R',
                               static_cast<unsigned char>(w >> 24),
                               static_cast<unsigned char>(w >> 16),
                               static_cast<unsigned char>(w >> 8),
                               static_cast<unsigned char>(w),
                               static_cast<unsigned char>(h >> 24),
                               static_cast<unsigned char>(h >> 16),
                               static_cast<unsigned char>(h >> 8),
                               static_cast<unsigned char>(h),
                               8,
                               6,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0};
  // Binary mode keeps the line-end bytes of the signature unchanged on each platform. The
  // temporary stream closes at the end of the statement, so the file is complete when the function
  // returns.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

// The pictures and the chapter list are written once, before the first Start, and serve each later
// boot. With five levels to a chapter, "2_2" is inside chapter 2 and "2_5" ends it, which brings
// up the two different ribbons.
TEST_F(LayoutFitTest, TheLevelClearAndChapterClearRibbonsStayWhollyOnEveryScreen) {
  for (const char* title : {"LevelClear", "ChapterClear"})
    WritePicture(dir / "Success" / (std::string(title) + ".png"), 600, 170);  // as the art is baked
  WriteData("chapters", "5\n5\n5\n");
  abtest.configs["game_start"] = R"({"open": 1})";
  for (const engine::Vec2 px : kScreenShapesPx) {
    for (const char* cleared : {"2_2", "2_5"}) {  // a level clear, then a chapter clear
      SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y << ", cleared " << cleared);
      screen_px = px;
      Start();
      RunSeconds(1.5);
      // Set after the game has started and before the dialog opens, so that the dialog finds this
      // level as the one just cleared.
      settings.set_string("CurrentLevel", cleared);
      SceneManager::instance->OpenScene(SceneName::Success);
      RunSeconds(0.8);
      const engine::Rect2 screen = WorldRect(*scene.canvas.get());
      const engine::Rect2 ribbon = WorldRect(*Find("Success/Title/Img_Title"));
      // The 600 pixel picture is 6 units wide. At 9:19.5 the screen is about 5.91 units wide, so
      // the factor is 0.82 and the ribbon about 4.92; at 7.2 units and wider the factor stays 1.
      EXPECT_NEAR(ribbon.max.x - ribbon.min.x, 6.0f * std::min(1.0f, (screen.max.x - screen.min.x) / 7.2f),
                  1e-3f)
          << "the baked ribbon at its own size, shrunk only where the screen is narrower";
      EXPECT_TRUE(screen.contains(ribbon.min) && screen.contains(ribbon.max)) << "the ribbon is cut off";
    }
  }
}

// Opens the dialogs one after another over the home screen and closes each before the next, with
// time for both movements, so each text is measured at rest.
TEST_F(LayoutFitTest, EveryTextOfTheDialogsStandsInItsBoxWithAllItsWords) {
  for (const engine::Vec2 px : kScreenShapesPx) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    Start();
    RunSeconds(1.5);
    ExpectEveryTextFits("Home");
    for (const SceneName dialog :
         {SceneName::Shop, SceneName::RateUs, SceneName::OceanTip, SceneName::Success}) {
      SceneManager::instance->OpenScene(dialog);
      RunSeconds(0.6);
      ExpectEveryTextFits(std::string(SceneObjectName(dialog)));
      // The star board's title keeps clear of its close button.
      if (dialog == SceneName::RateUs) ExpectFitAndApart("RateUs", {"Title", "Close", "Submit"});
      SceneManager::instance->CloseScene(dialog);
      RunSeconds(0.6);
    }
  }
}

TEST_F(LayoutFitTest, PrizeBoxPauseMenuSettingsHowToPlayAndTheReadingPagesStayOnScreenAndApartOnEveryShape) {
  struct Dialog {
    SceneName name;
    std::vector<std::string> controls;  // on its board, none covering another
  };
  const std::vector<Dialog> dialogs = {
      {SceneName::ExtraWords,
       {"Title", "Close", "Chest", "ProgressBar", "Note", "Btn_Collect", "Help", "BonusWords"}},
      {SceneName::Bonuswords, {"Title", "Close", "Text_Count", "LSR_Words"}},
      {SceneName::Menu, {"Title", "Close", "Resume", "Home", "Btn_Chapter", "Themes", "Settings", "RecommendObj"}},
      {SceneName::Settings,
       {"Title", "Close", "MusicSliderLabel", "MusicSlider", "SoundSliderLabel", "SoundSlider",
        "NotificationSwitchLabel", "NotificationSwitch", "OpenExplanation", "PrivacyPolicy", "OpenLicences"}},
      {SceneName::Explanation,
       {"Title", "Close", "Img_Content", "LeftArrow", "RightArrow", "Text_Explanation", "PointsObj"}},
      {SceneName::Licences, {"Title", "Close", "LSR_Lines"}},
      {SceneName::Privacy, {"Title", "Close", "LSR_Lines"}},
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

// A window made narrower or wider while a dialog is open: the dialog takes the new screen's dialog
// scale without being reopened, and the guard that holds back taps while a panel opens covers
// the whole new screen.
TEST_F(LayoutFitTest, AResizedWindowRescalesTheOpenDialogAndTheTapGuardCoversTheNewScreen) {
  // The settings dialog stays open through the loop, so each size tests a rescale of the same open
  // dialog. The store is opened and closed over it just to bring up the tap guard.
  screen_px = {540, 960};
  Start();
  RunSeconds(1.5);
  SceneManager::instance->OpenScene(SceneName::Settings);
  RunSeconds(1.0);
  for (const engine::Vec2 px : {engine::Vec2{540, 1170}, engine::Vec2{720, 960}, engine::Vec2{444, 960}}) {
    SCOPED_TRACE(::testing::Message() << "resized to " << px.x << " x " << px.y);
    input->set_screen_size_px(px);
    RunSeconds(0.1);
    // The expected value comes from the same helper the game offers, fed with the new canvas size.
    // The check is therefore that the open board has taken the new scale, not that the scale
    // itself is a good one.
    const float dialog_scale = ScreenHelper::DialogScale({12.8f * px.x / px.y, 12.8f});
    EXPECT_NEAR(Find("Settings/Board")->transform().local_scale().x, dialog_scale, 1e-4f);
    ExpectFitAndApart("Settings", {"Board"});

    SceneManager::instance->OpenScene(SceneName::Shop);  // taps are held back while it opens
    // A single step, because the guard is up just while the panel opens; running longer could let
    // it go before it is measured.
    Step();
    const engine::GameObject* guard = Find("ForbidClick");
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(guard->active_in_hierarchy());
    const engine::Rect2 screen = WorldRect(*scene.canvas.get()), covered = WorldRect(*guard);
    EXPECT_TRUE(covered.contains(screen.min) && covered.contains(screen.max)) << "taps pass at the edges";
    SceneManager::instance->CloseScene(SceneName::Shop);
    // Lets the store finish closing, so the next size again starts with the settings dialog alone
    // and a fresh guard.
    RunSeconds(1.0);
  }
}

// The consent dialog is as wide as a 9:16 screen allows; on a narrower one, or after the window is
// made narrower, it shrinks to the screen's width instead of leaving it at both sides.
TEST_F(LayoutFitTest, TheConsentDialogStaysWithinTheScreensWidthWhenTheWindowIsResized) {
  screen_px = {540, 960};
  Start();
  RunSeconds(0.5);
  // The dialog is built straight onto the canvas, once and outside the scene manager, so it has to
  // follow the later resizes without being built again.
  scene::BuildGDPRDialog(*scene.canvas.get(), std::nullopt);
  // The first size is the starting one. 540 x 1170 keeps the pixel width, but the canvas height is
  // fixed, so the screen narrows from 7.2 to about 5.91 units; 360 x 960 narrows it to 4.8, and
  // 720 x 960 widens it to 9.6.
  for (const engine::Vec2 px : {engine::Vec2{540, 960}, engine::Vec2{540, 1170}, engine::Vec2{360, 960},
                                engine::Vec2{720, 960}}) {
    SCOPED_TRACE(::testing::Message() << "resized to " << px.x << " x " << px.y);
    input->set_screen_size_px(px);
    RunSeconds(0.1);
    ExpectFitAndApart("GDPRDialog", {"Board"});
    // Checked apart from the board they stand on. Staying on the screen alone would not show
    // controls pushed into each other as the dialog shrinks.
    ExpectFitAndApart("GDPRDialog", {"Title", "Body", "Rows", "DontShowLabel", "Privacy", "No", "Yes"});
  }
}

}  // namespace
}  // namespace wordwheel
