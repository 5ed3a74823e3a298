/*
 * Shrinks a board to its parent's width, doing work only when that width differs from the last one
 * fitted.
 */
#include "src/services/ui/width_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace wordwheel {

float WidthFit::ScaleFor(float parent_width, float design_width, float margin) {
  if (parent_width <= 0 || design_width <= 0) return 1.0f;
  // A parent 5 wide with margin 0.15 and design width 6.6 gives 4.7 ÷ 6.6, about 0.71.
  return std::clamp((parent_width - 2 * margin) / design_width, 0.1f, 1.0f);
}

void WidthFit::Fit() {
  const engine::GameObject* parent = game_object().parent();
  if (!parent || !parent->transform().has_rect()) return;
  const float width = parent->transform().size().x;
  if (width == fitted_parent_width_) return;
  fitted_parent_width_ = width;
  const float s = ScaleFor(width, design_width_units, margin_units);
  transform().set_local_scale({s, s, s});
}

}  // namespace wordwheel
