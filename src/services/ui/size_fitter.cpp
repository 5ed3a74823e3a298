/*
 * Applies ScreenHelper's values once, at start, so later scale changes do not reach the element.
 */
#include "src/services/ui/size_fitter.h"

#include "engine/core/transform.h"
#include "src/services/ui/screen_helper.h"

namespace wordwheel {

void SizeFitter::start() {
  engine::Transform& t = transform();
  t.set_local_scale(ScreenHelper::size);
  engine::Vec2 at = t.anchored_position();
  if (specialRight) {
    // At scale 0.678 this adds 0.322 units; at scale 1 it adds nothing.
    at.x += 1.0f - ScreenHelper::size.x;
    if (ScreenHelper::isIphoneX) at.y -= kNotchDropUnits;
  }
  if (specialLeft && ScreenHelper::isIphoneX) at.y -= kNotchDropUnits;
  if (specialRight || specialLeft) t.set_anchored_position(at);
}

}  // namespace wordwheel
