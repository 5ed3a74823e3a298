/*
 * Keeps the rolled height apart from the row's real position, so the fade can follow the roll even
 * while the row stands still.
 */
#include "src/rewards/reel_row_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "src/core/access_settings.h"

namespace wordwheel {

void ReelRowFade::Roll(float height) {
  rolled_ = true;
  roll_height_ = height;
  engine::Vec3 p = transform().local_position();
  p.y = AccessSettings::ReduceMotion() ? 0.0f : height;
  transform().set_local_position(p);
}

void ReelRowFade::late_update() {
  engine::Text* text = digit.get();
  if (!text || fade_out_height <= 0) return;
  const float y = std::fabs(rolled_ ? roll_height_ : game_object().transform().local_position().y);
  // With the default 0.9, a row at 0.45 or -0.45 gets alpha 0.5, and one at 1.4 is clamped to 0.
  text->set_alpha(std::clamp(1.0f - y / fade_out_height, 0.0f, 1.0f));
}

}  // namespace wordwheel
