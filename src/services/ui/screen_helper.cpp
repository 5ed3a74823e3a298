/*
 * Sizes the canvas and publishes the class-wide scale and phone flag: awake() fits once, and
 * update() fits again only when the pixel size differs from the last one seen.
 */
#include "src/services/ui/screen_helper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/camera.h"

namespace wordwheel {

float ScreenHelper::DialogScale(engine::Vec2 screen_px) {
  if (screen_px.x <= 0 || screen_px.y <= 0) return 1.0f;
  const float aspect = screen_px.x / screen_px.y;
  // For 1125 × 2436 the aspect is about 0.4618, so the result is 1 − 3.2 × 0.1007, about 0.678.
  return std::min(1.0f, 1.0f - 3.2f * (0.5625f - aspect));
}

engine::Vec2 ScreenHelper::ScreenSizePx() const {
  if (screen_size_px) return *screen_size_px;
  const engine::World& w = world();
  if (auto* input = w.find_service<engine::InputSystem>()) return input->camera().screen_size_px();
  if (auto* camera = w.find_service<engine::Camera>()) return camera->screen_size_px();
  return kDefaultScreenPx;
}

void ScreenHelper::awake() { Fit(ScreenSizePx()); }

void ScreenHelper::update() {
  const engine::Vec2 px = ScreenSizePx();
  if (px != fitted_px_) Fit(px);
}

void ScreenHelper::Fit(engine::Vec2 px) {
  // Remembers the raw size, before the default replaces an empty one; otherwise a zero-sized
  // screen would be fitted again every frame.
  fitted_px_ = px;
  if (px.x <= 0 || px.y <= 0) px = kDefaultScreenPx;
  transform().set_size({kCanvasHeightUnits * px.x / px.y, kCanvasHeightUnits});
  // The scale reads the rectangle's new shape, which is the screen's.
  const engine::Vec2 rect = transform().size();
  const float s = DialogScale(rect);
  size = {s, s, s};
  isIphoneX = IsIphoneX(px);
}

}  // namespace wordwheel
