/*
 * Shows a chapter's title, progress and tint in a list entry and opens or closes the level rows
 * under it. A click reaches BuildLevel, which keeps ChapterScene::ShowChapter and lastChapter in
 * step with the unfolded entry and starts one of two routines. Unfold appends rows to List_Level
 * and Fold removes them from its end, so each must be stopped before the other works on the list.
 * Set comes first, since the texts, the lock and the row count all follow from ID.
 */
#include "src/screens/chapter_entry.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/linear_layout_group.h"
#include "src/screens/chapter_scene.h"

namespace wordwheel {
namespace {

// Where a new row is made before the layout group places it: far off screen, so it never shows
// for a frame in the wrong place.
constexpr engine::Vec3 kRowBirthPlace{20, 20, 0};

engine::CanvasGroup& GroupOf(engine::GameObject& object) {
  if (auto* group = object.get_component<engine::CanvasGroup>()) return *group;
  return object.add_component<engine::CanvasGroup>();
}

}  // namespace

// List_Level and the routine handles are left out on purpose: a copy sharing the source's rows
// would destroy them in its own FoldNow.
Chapter::Chapter(const Chapter& other)
    : engine::Component(other),
      ID(other.ID),
      Title(other.Title),
      LvProgress(other.LvProgress),
      Img_Red(other.Img_Red),
      Pref_Level(other.Pref_Level) {}

void Chapter::Set(int id) {
  ID = id;
  Check();
}

void Chapter::Check() {
  if (auto* title = Title.get()) title->set_text("Chapter " + std::to_string(ID));
  const int current = ChapterScene::ShownChapter();
  // Alpha, text and tint are set in every case below, because a recycled entry still has the look
  // of the chapter it showed before.
  engine::CanvasGroup& group = GroupOf(game_object());
  std::string progress;
  engine::Color tint = kOpenTint;
  if (ID < current) {
    group.set_alpha(1);
    progress = "Clear";
    tint = kClearTint;
  } else if (ID == current) {
    group.set_alpha(1);
    progress = std::to_string(ChapterScene::ShownProgressText(ID)) + "/" +
               std::to_string(ChapterScene::LevelsOf(ID));
  } else {
    group.set_alpha(kLockedAlpha);
    progress = "-/-";
  }
  if (auto* text = LvProgress.get()) text->set_text(progress);
  if (auto* image = Img_Red.get()) image->set_color(tint);
}

void Chapter::BuildLevel() {
  // The alpha set by Check doubles as the lock, so changing it for looks alone also changes which
  // entries open.
  if (GroupOf(game_object()).alpha() < 1) return;
  if (ChapterScene::ShowChapter == ID) {
    ChapterScene::lastChapter.reset();
    ChapterScene::ShowChapter = 0;
    StartFolding();
    return;
  }
  // The last entry can be this one while ShowChapter is 0, since ChapterScene::on_enable resets
  // only ShowChapter. It then keeps its rows and Unfold adds those still lacking.
  if (Chapter* last = ChapterScene::lastChapter.get(); last && last != this) last->StartFolding();
  ChapterScene::lastChapter = this;
  ChapterScene::ShowChapter = ID;
  StartUnfolding();
}

void Chapter::StartUnfolding() {
  folding_.stop();
  unfolding_.stop();
  if (is_live()) unfolding_ = engine::start_routine(*this, Unfold());
}

void Chapter::StartFolding() {
  // An entry that is not live starts no routine, so its rows go at once.
  if (!is_live()) {
    FoldNow();
    return;
  }
  folding_.stop();
  folding_ = engine::start_routine(*this, Fold());
}

engine::Routine Chapter::Unfold() {
  // Rows already there (an unfolding cut short by a fold) are kept and the rest made after them.
  std::erase_if(List_Level, [](const engine::Handle<Level>& h) {
    return !h.get() || h.get()->game_object().destroy_requested();
  });
  const int levels = ChapterScene::LevelsOf(ID);
  engine::GameObject* prefab = Pref_Level.get();
  // The row count gives the next level: with 2 rows left of 5 the loop starts at 3. This relies on
  // Fold removing from the end, so that the rows left are levels 1 and 2.
  for (int level = static_cast<int>(List_Level.size()) + 1; prefab && level <= levels; ++level) {
    engine::GameObject& row = world().instantiate(*prefab, &game_object(), false);
    row.transform().set_position(kRowBirthPlace);
    row.transform().set_local_scale(engine::Vec3::one());
    row.set_active(true);
    if (auto* entry = row.get_component<Level>()) {
      entry->Set(ID, level);
      List_Level.emplace_back(entry);
    }
    co_await engine::next_frame();
    // Looked up again after the wait, as the prefab may be gone by then; a null one ends the loop.
    prefab = Pref_Level.get();
  }
  ControlRowWidth(true);
}

engine::Routine Chapter::Fold() {
  unfolding_.stop();
  // An unfolding stopped midway has not reached its own call, so width control is switched on here
  // for the rows still to go.
  ControlRowWidth(true);
  while (!List_Level.empty()) {
    if (Level* last = List_Level.back().get()) world().destroy(last->game_object());
    // Popped even when the row is already gone, so the loop is sure to end.
    List_Level.pop_back();
    co_await engine::next_frame();
  }
  ControlRowWidth(false);
}

void Chapter::FoldNow() {
  // Both routines stop before the list is cleared, so neither adds or removes rows in a later
  // frame.
  unfolding_.stop();
  folding_.stop();
  for (const auto& handle : List_Level)
    if (Level* row = handle.get()) world().destroy(row->game_object());
  List_Level.clear();
}

int Chapter::LevelRowCount() const {
  int n = 0;
  // A row whose destruction has been requested is not counted, even while its handle still
  // resolves.
  for (const auto& handle : List_Level)
    if (Level* row = handle.get(); row && !row->game_object().destroy_requested()) ++n;
  return n;
}

void Chapter::ControlRowWidth(bool on) {
  if (auto* column = game_object().get_component<engine::VerticalLayoutGroup>())
    column->set_child_control_width(on);
}

}  // namespace wordwheel
