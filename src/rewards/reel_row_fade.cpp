/*
 * Derives alpha from the row's absolute height, so 0.45 above or below alike gives 1 - 0.45 / 0.9
 * = 0.5.
 */
#include "src/rewards/reel_row_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace wordwheel {

void ReelRowFade::late_update() {
  engine::Text* text = digit.get();
  if (!text || fade_out_height <= 0) return;
  const float y = std::fabs(game_object().transform().local_position().y);
  text->set_alpha(std::clamp(1.0f - y / fade_out_height, 0.0f, 1.0f));
}

}  // namespace wordwheel
