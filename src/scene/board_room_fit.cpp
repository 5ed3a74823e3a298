/*
 * Zooms the board's area each late update: late_update measures the board and its panel, one Zoom
 * fits the board to the room, and the other also keeps the cells' overhang within the panel.
 */
#include "src/scene/board_room_fit.h"

#include <algorithm>

#include "src/core/access_settings.h"

namespace wordwheel::scene {

float BoardRoomFit::Zoom(engine::Vec2 board_size, float rule_scale, engine::Vec2 room, float grow) const {
  if (rule_scale <= 0 || board_size.x <= 0 || board_size.y <= 0 || room.x <= 0 || room.y <= 0) return 0;
  const float largest = (cell_units > 0 ? max_cell_units / cell_units : 1.0f) * grow;
  // The tightest limit wins. A 6 by 3 board in a 6.6 by 5 room, cells of 1 and at most 0.9, gives
  // min(0.9, 1.1, 1.67) = 0.9; at a rule_scale of 0.5 the zoom is 1.8.
  const float shown = std::min({largest, room.x / board_size.x, room.y / board_size.y});
  return shown / rule_scale;
}

float BoardRoomFit::Zoom(engine::Vec2 board_size, float rule_scale, engine::Vec2 room, float grow,
                         float panel_width) const {
  const float zoom = Zoom(board_size, rule_scale, room, grow);
  if (zoom <= 0 || cell_units <= 0) return zoom;
  // Cells of c units stand c * overhang past the board's sides.
  const float widest = panel_width / (board_size.x + 2 * cell_overhang * cell_units);
  return std::min(zoom, widest / rule_scale);
}

void BoardRoomFit::late_update() {
  const engine::GameObject* rows = board.get();
  const engine::GameObject* panel = game_object().parent();
  if (!rows || !panel) return;
  const bool large_text = AccessSettings::TextSize() != AccessSettings::kNormal;
  const float margin = large_text ? large_text_margin_units : margin_units;
  const engine::Vec2 room{panel->transform().size().x - 2 * margin, room_height_units};
  const float zoom =
      Zoom(rows->transform().size(), rows->transform().local_scale().x, room, AccessSettings::BoardScale(),
           panel->transform().size().x);
  if (zoom <= 0) return;
  engine::Transform& t = transform();
  // Written only on a change, so a settled board leaves the transform alone.
  if (t.local_scale().x != zoom) t.set_local_scale({zoom, zoom, 1});
  const engine::Vec2 area{room.x / zoom, room.y / zoom};
  if (t.size() != area) t.set_size(area);
}

}  // namespace wordwheel::scene
