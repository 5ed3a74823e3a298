#include "src/scene/chapter_layout.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/screens/chapter_scene.h"

namespace wordwheel::scene {
namespace {

// The top bar's dark strip, over the list scrolled under it.
// Dark enough for its white title on any theme's sky.
const engine::Color kBar{0, 0, 0, 0.65f};
// Where the art has no level plate, no tick, no play button.
const engine::Color kLevelPlatePlain{1, 0.99f, 0.96f, 1};
const engine::Color kFinishPlain{0.24f, 0.75f, 0.42f, 1};
const engine::Color kPlayPlain{0.24f, 0.55f, 0.94f, 1};

// 5.4 wide: the list and its entries fit the narrowest screen (9:19.5 is 5.9 wide).
constexpr float kListWidth = 5.6f;
constexpr float kEntryWidth = 5.4f;
constexpr float kHeadHeight = 1.25f;
constexpr float kRowWidth = 5.0f;
constexpr float kRowHeight = 0.95f;
constexpr float kRowSpacing = 0.12f;
constexpr float kTopBarHeight = 1.7f;
constexpr float kListBottom = 0.2f;

// Wraps a ChapterScene method as a button callback. The handle is looked up at each press, so a
// press after the component is gone does nothing.
template <class Fn>
std::function<void()> OnChapterScene(engine::Handle<ChapterScene> map, Fn fn) {
  return [map, fn] {
    if (ChapterScene* m = map.get()) (m->*fn)();
  };
}

// Anchors `object` to the top of its parent, stretched over the parent's height but for `top`
// and `bottom`, `width` wide and centred.
void StretchDown(engine::GameObject& object, float width, float top, float bottom) {
  engine::RectData& r = object.transform().rect_data();
  r.anchor_min = {0.5f, 0};
  r.anchor_max = {0.5f, 1};
  r.pivot = {0.5f, 0.5f};
  // The anchors span the parent's full height, so a negative size is an inset. With top 1.8 and
  // bottom 0.2 the rectangle is 2.0 shorter than its parent and its centre moves by (0.2 - 1.8) /
  // 2 = -0.8.
  r.size_delta = {width, -(top + bottom)};
  r.anchored_position = {0, (bottom - top) / 2};
}

engine::GameObject& LevelTemplate(engine::GameObject& panel) {
  engine::GameObject& row = MakeRect(panel, "Level", {0, 0}, {kRowWidth, kRowHeight});
  auto& row_size = row.add_component<engine::LayoutElement>();
  row_size.set_preferred_width(kRowWidth);
  row_size.set_preferred_height(kRowHeight);
  row.add_component<engine::CanvasGroup>();
  engine::Image& plate = MakeImage(row, "Plate", {0, 0}, {kRowWidth, kRowHeight}, kLevelPlatePlain);
  plate.game_object().transform().stretch_to_parent();
  plate.set_raycast_target(false);
  plate.set_preserve_aspect(false);
  SetPicture(plate, "Chapter/Level.png");
  engine::Text& title = MakeText(row, "Title", {-0.75f, 0}, {3.0f, 0.6f}, "Level 1", 0.36f);
  title.set_alignment(engine::Alignment::MiddleLeft);
  Paint(title, &Palette::entry_ink);
  // Kept inside the row's left and right so a row stretched to the entry's width stays tidy.
  engine::Image& finish = MakeImage(row, "FinishObj", {0.85f, 0}, {0.55f, 0.55f}, kFinishPlain);
  finish.set_raycast_target(false);
  SetPicture(finish, "Chapter/Finish.png");
  engine::Image& button = MakeImage(row, "Img_Btn", {1.85f, 0}, {1.15f, 0.6f}, kPlayPlain);
  SetPicture(button, "Chapter/Replay.png");
  for (engine::GameObject* o : {&finish.game_object(), &button.game_object()}) {
    o->transform().set_anchors({1, 0.5f}, {1, 0.5f});
  }
  finish.game_object().transform().set_anchored_position({-1.75f, 0});
  button.game_object().transform().set_anchored_position({-0.75f, 0});

  auto& level = row.add_component<Level>();
  level.Title = title;
  level.FinishObj = finish.game_object();
  level.Img_Btn = button;
  level.BtnSP = ScenePicture(panel, "Chapter/Play.png");
  row.set_active(false);
  return row;
}

void ChapterTemplate(engine::GameObject& content, engine::GameObject& level_template) {
  engine::GameObject& entry = MakeRect(content, "Chapter", {0, 0}, {kEntryWidth, kHeadHeight});
  entry.add_component<engine::CanvasGroup>();
  auto& column = entry.add_component<engine::VerticalLayoutGroup>();
  column.set_spacing(kRowSpacing);
  column.set_child_control_height(true);
  column.set_child_force_expand_height(false);
  column.set_child_force_expand_width(false);
  column.set_child_alignment(engine::Alignment::UpperCenter);
  column.set_padding({0, 0, 0, 0.1f});
  entry.add_component<engine::ContentSizeFitter>().set_vertical_fit(engine::FitMode::PreferredSize);

  engine::Image& head = MakeImage(entry, "Img_Red", {0, 0}, {kEntryWidth, kHeadHeight});
  // Preferred sizes, so the entry's column keeps the plate and the rows as wide as drawn when it
  // takes over their widths.
  auto& head_size = head.game_object().add_component<engine::LayoutElement>();
  head_size.set_preferred_width(kEntryWidth);
  head_size.set_preferred_height(kHeadHeight);
  head.set_preserve_aspect(false);
  FollowTheme(head, "ChapterPlate");
  engine::Text& title = MakeText(head.game_object(), "Title", {-0.55f, 0}, {3.6f, 0.7f}, "Chapter 1", 0.44f);
  title.set_alignment(engine::Alignment::MiddleLeft);
  Paint(title, &Palette::entry_ink);
  engine::Text& progress = MakeText(head.game_object(), "LvProgress", {1.75f, 0}, {1.5f, 0.6f}, "-/-", 0.4f);
  progress.set_alignment(engine::Alignment::MiddleRight);
  Paint(progress, &Palette::entry_soft_ink);

  auto& chapter = entry.add_component<Chapter>();
  chapter.Title = title;
  chapter.LvProgress = progress;
  chapter.Img_Red = head;
  chapter.Pref_Level = level_template;
}

}  // namespace

void BuildChapter(engine::GameObject& panel) {
  engine::Image& background = MakeBackground(panel, "Background", engine::Color::white());
  background.set_raycast_target(false);
  if (!FollowTheme(background, "BG").Img->sprite().valid) Paint(background, &Palette::sky);

  // The list's viewport: a clear image, so a drag that starts between entries still scrolls.
  engine::GameObject& view = panel.create_child("LSR_Chapter");
  StretchDown(view, kListWidth, kTopBarHeight + 0.1f, kListBottom);
  view.add_component<engine::Image>().set_color({1, 1, 1, 0});
  auto& scroll = view.add_component<engine::ScrollRect>();
  scroll.set_horizontal(false);
  engine::GameObject& content = view.create_child("Content");
  content.transform().set_anchors({0, 1}, {1, 1});
  content.transform().set_pivot({0.5f, 1});
  content.transform().rect_data().size_delta = {0, 0};
  scroll.set_content(&content);
  auto& list = view.add_component<engine::RecyclingList>();
  list.set_cell_height(kHeadHeight);
  list.set_spacing(0.18f);
  list.set_padding(0.15f, 0.4f);
  list.set_margin_rows(0);  // only entries that show: the clip hides the parts past the edges
  list.set_cells_may_grow(true);
  list.set_enabled(false);  // started by the panel, over the chapters of the level data

  engine::GameObject& level_template = LevelTemplate(panel);
  ChapterTemplate(content, level_template);

  // The top bar lies over the list, so entries scrolled under it take no taps.
  engine::GameObject& bar = panel.create_child("Top");
  bar.transform().set_anchors({0, 1}, {1, 1});
  bar.transform().set_pivot({0.5f, 1});
  bar.transform().rect_data().size_delta = {0, kTopBarHeight};
  bar.transform().set_anchored_position({0, 0});
  bar.add_component<engine::Image>().set_color(kBar);
  MakeText(bar, "Title", {0, -0.05f}, {2.9f, 0.8f}, "CHAPTERS", 0.46f);

  auto& map = panel.add_component<ChapterScene>();
  map.LSR_Chapter = list;
  engine::Handle<ChapterScene> m(map);
  engine::Button& back =
      MakeButton(bar, "Back", {0, 0}, {1.1f, 1.1f}, "", OnChapterScene(m, &ChapterScene::Back));
  back.game_object().transform().set_anchors({0, 0.5f}, {0, 0.5f});
  back.game_object().transform().set_anchored_position({0.85f, 0});
  FollowTheme(back, "Btn_Back");
  engine::Button& home =
      MakeButton(bar, "Home", {0, 0}, {1.1f, 1.1f}, "", OnChapterScene(m, &ChapterScene::Home));
  home.game_object().transform().set_anchors({1, 0.5f}, {1, 0.5f});
  home.game_object().transform().set_anchored_position({-0.85f, 0});
  FollowTheme(home, "Btn_Home");
}

}  // namespace wordwheel::scene
