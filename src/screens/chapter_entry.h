#pragma once
// Chapter: one chapter's entry in the chapter map's list; the list hands entries out from the
// ImageRoot pool and shows chapter ID in them (Set, then Check).
//
// Check() reads the stored progress: a chapter below the current one reads "Clear" on a white
// plate; the current one its progress over its level count ("4/5") on a light grey plate; a later
// one "-/-" at half alpha (locked).
//
// BuildLevel() (a tap on the entry): ignored while locked (alpha below 1); folds the entry when it
// is the unfolded chapter; otherwise folds the last unfolded entry and unfolds this one. At most
// one chapter of the map is unfolded (ChapterScene::ShowChapter). The entry hears taps itself
// (it is copied from a template, and a copy's handlers must be its own).
// Unfolding makes one level row per frame from Pref_Level, in level order, under the entry (whose
// vertical layout group stacks them and whose size fitter grows it); folding removes the last row
// once a frame until none is left. FoldNow() destroys them all at once (the entry is recycled).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "src/screens/level_entry.h"

namespace wordwheel {

class Chapter : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr engine::Color kClearTint{1, 1, 1, 1};
  static constexpr engine::Color kOpenTint{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  static constexpr float kLockedAlpha = 0.5f;

  int ID = 0;
  // Set by the layout.
  engine::Handle<engine::Text> Title;
  engine::Handle<engine::Text> LvProgress;
  engine::Handle<engine::Image> Img_Red;
  engine::Handle<engine::GameObject> Pref_Level;
  // The level rows shown now, in level order.
  std::vector<engine::Handle<Level>> List_Level;

  Chapter() = default;
  // A copy (from the pool's template) starts folded, with no routine of its own.
  Chapter(const Chapter& other);

  void Set(int id);
  void Check();
  void BuildLevel();
  void FoldNow();
  // The rows alive now (rows being made or removed count while they exist).
  int LevelRowCount() const;
  // A tap on the entry's plate. Level rows take their own taps (their buttons), so a tap on a
  // row never folds the chapter.
  void on_pointer_click(const engine::PointerEvent&) override { BuildLevel(); }

 private:
  engine::Routine Unfold();
  engine::Routine Fold();
  void ControlRowWidth(bool on);
  void StartUnfolding();
  void StartFolding();

  engine::RoutineHandle unfolding_;
  engine::RoutineHandle folding_;
};

}  // namespace wordwheel
