#include "src/scene/screen_fit.h"

#include <algorithm>

namespace wordwheel::scene {

float ScreenFit::ControlScale(float width_units) {
  return width_units > 0 ? std::min(1.0f, width_units / kDesignWidthUnits) : 1.0f;
}

void ScreenFit::AddControl(engine::GameObject& control) { controls_.emplace_back(control); }

void ScreenFit::Refit() {
  const float width = transform().size().x;
  const float k = ControlScale(width);
  // Relative to what was applied last, so a scale the game set meanwhile (a control hidden at
  // scale 0, a pop) is kept in proportion rather than reset.
  const float change = k / applied_scale_;
  applied_scale_ = k;
  fitted_width_ = width;
  if (change == 1.0f) return;
  for (const engine::Handle<engine::GameObject>& handle : controls_) {
    engine::GameObject* object = handle.get();
    if (!object) continue;
    engine::Transform& t = object->transform();
    const engine::Vec2 p = t.anchored_position();
    t.set_anchored_position({p.x * change, p.y});
    const engine::Vec3 s = t.local_scale();
    t.set_local_scale({s.x * change, s.y * change, s.z});
  }
}

void ScreenFit::late_update() {
  if (transform().size().x != fitted_width_) Refit();
}

}  // namespace wordwheel::scene
