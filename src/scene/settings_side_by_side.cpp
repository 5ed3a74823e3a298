/*
 * Compares the panel's shape with the last one applied on enabling and in each late update, and
 * only on a change resizes the board and shifts its objects.
 */
#include "src/scene/settings_side_by_side.h"

#include "src/scene/landscape_fit.h"

namespace wordwheel::scene {

void SettingsSideBySide::Set(engine::GameObject& board, engine::Vec2 wide_size,
                             const std::vector<Shift>& shifts) {
  board_ = board;
  // Read before Follow can widen the board, as this is the size restored upright.
  upright_size_ = board.transform().size();
  wide_size_ = wide_size;
  shifts_.clear();
  for (const Shift& shift : shifts)
    if (shift.object) shifts_.emplace_back(*shift.object, shift.by);
  Follow();
}

void SettingsSideBySide::on_enable() { Follow(); }

void SettingsSideBySide::late_update() { Follow(); }

void SettingsSideBySide::Follow() {
  engine::GameObject* board = board_.get();
  if (!board) return;
  const bool wide = LandscapeFit::IsWide(transform().size());
  // Shifts add up, so repeating one for an unchanged shape would push the rows further every
  // frame.
  if (wide == wide_) return;
  wide_ = wide;
  board->transform().set_size(wide ? wide_size_ : upright_size_);
  const float sign = wide ? 1.0f : -1.0f;
  for (auto& [handle, by] : shifts_) {
    if (engine::GameObject* object = handle.get()) {
      engine::Transform& t = object->transform();
      // With by.x = -2.7, x = 0 goes to -2.7 when wide and back to 0 upright.
      t.set_anchored_position(t.anchored_position() + by * sign);
    }
  }
}

}  // namespace wordwheel::scene
