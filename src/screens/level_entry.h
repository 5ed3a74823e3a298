#pragma once
// Level: one level's row under an unfolded chapter of the chapter map.
//
// Set(chapter, level) shows it: the title "Level " and the level's title number
// ((chapter − 1) × 5 + level), then Check() against the chapter's stored progress:
//   - cleared (level below the progress): the finish mark and the button with its own picture
//     (replay);
//   - next to play (level equal to the progress): no mark, the button with the picture BtnSP;
//   - locked: half alpha, no mark and no button, so the row takes no tap.
// Play() (the button) changes to the level panel and builds the level there; building a chapter
// level makes it the stored current level, so clearing it goes on from there.
//
// The row destroys its own object when it is deactivated (the chapter folds, its entry goes back
// to the pool, the chapter map closes): rows are made on unfolding, never kept.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace wordwheel {

class Level : public engine::Component, public engine::PointerClickHandler {
 public:
  int ChapterID = 0;
  int LvID = 0;
  // Set by the layout.
  engine::Handle<engine::Text> Title;
  engine::Handle<engine::GameObject> FinishObj;
  engine::Handle<engine::Image> Img_Btn;
  engine::Sprite BtnSP;

  void Set(int chapter, int level);
  void Check();
  void Play();
  // Only Img_Btn takes hits in a row, so this is a tap on the button; a hidden button takes none.
  void on_pointer_click(const engine::PointerEvent&) override { Play(); }

 protected:
  void on_disable() override;
};

}  // namespace wordwheel
