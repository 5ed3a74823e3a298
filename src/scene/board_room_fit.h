#pragma once
// BoardRoomFit: the board of answer rows fills the room the level panel has for it.
//
// It sits on the board's area (the parent of HAnswerGroup). The level panel scales the board by
// its own rule (the first scale by rows, at most 6 units wide, times the dialog scale), which
// keeps boards alike from level to level; this zooms the whole area so that the board, in those
// proportions, fills its room on the screen there is: as wide as the panel less a margin on each
// side and `room_height_units` tall. A small board grows until its cells are `max_cell_units`
// (so three rows do not turn into giant tiles); a big one grows or shrinks to the room in width
// and height, on every screen shape, and again when the panel is resized. A board the rule hides
// (scale 0) stays hidden; until a new board has its scale the zoom stays as it was.
//
// The area keeps the room's size on the screen: its rectangle is the room divided by the zoom.
//
// At a larger text size (AccessSettings) the cells may grow past `max_cell_units` by the board's
// scale, and the board comes closer to the panel's sides (`large_text_margin_units`), followed at
// once when the player changes the size.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wordwheel::scene {

class BoardRoomFit : public engine::Component {
 public:
  engine::Handle<engine::GameObject> board;  // HAnswerGroup
  float room_height_units = 5.0f;
  float margin_units = 0.2f;
  float large_text_margin_units = 0.06f;
  // What stands past a cell's side (a hinted cell's ring as it pulses, theme 1's letter picture),
  // in cells: kept on the screen however large the cells grow.
  float cell_overhang = 0.17f;
  float max_cell_units = 0.9f;
  float cell_units = 1.0f;  // a cell of the row template, before any scale

  // The zoom that makes a board of `board_size` (unscaled) shown at `rule_scale` fill `room`, with
  // cells of at most `max_cell_units` times `grow`; 0 when there is nothing to fit yet.
  float Zoom(engine::Vec2 board_size, float rule_scale, engine::Vec2 room, float grow = 1) const;
  // The same, the room's width less the cells' overhang at both ends of `panel_width`.
  float Zoom(engine::Vec2 board_size, float rule_scale, engine::Vec2 room, float grow, float panel_width) const;

 protected:
  void late_update() override;
};

}  // namespace wordwheel::scene
