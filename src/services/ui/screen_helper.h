#pragma once
// ScreenHelper: fits the main canvas to the screen and works out the dialog scale.
//
// One component on the main canvas. When it wakes (the canvas is made before any panel opens) it
// reads the screen's size in pixels, makes the canvas rectangle 12.8 units tall and as wide as the
// screen's aspect, and sets the class-wide values every dialog and board reads afterwards:
//   size       (s, s, s) with s = min(1, 1 − 3.2 × (0.5625 − w ÷ h)): 1 on screens of 9:16 or
//              wider, smaller on narrower ones (about 0.678 on a 1125 × 2436 phone).
//   isIphoneX  the screen is exactly 1125 × 2436 pixels.
//
// When the screen changes size (a resized window) it fits the canvas and the scale again in its
// next update; panels stretched over the canvas follow, and their layouts refit themselves.
//
// The screen size is, in this order: the value the scene set (screen_size_px), the camera of the
// world's InputSystem, the world's Camera service, or 1080 × 1920 (the headless default).
//
//   auto& helper = canvas.add_component<ScreenHelper>();       // size and isIphoneX are set now
//   board.transform().set_local_scale(ScreenHelper::size);
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace wordwheel {

class ScreenHelper : public engine::Component {
 public:
  static constexpr float kCanvasHeightUnits = 12.8f;
  static constexpr engine::Vec2 kDefaultScreenPx{1080, 1920};

  static inline engine::Vec3 size{1, 1, 1};
  static inline bool isIphoneX = false;

  // Set by the scene before the component wakes to override the camera's size.
  std::optional<engine::Vec2> screen_size_px;

  // The dialog scale s for a screen of `screen_px` (w, h > 0; 1 otherwise).
  static float DialogScale(engine::Vec2 screen_px);
  static bool IsIphoneX(engine::Vec2 screen_px) { return screen_px.x == 1125 && screen_px.y == 2436; }

  // The screen size this helper fits to (see the order above).
  engine::Vec2 ScreenSizePx() const;

 protected:
  void awake() override;
  void update() override;

 private:
  void Fit(engine::Vec2 screen_px);
  engine::Vec2 fitted_px_{};
};

}  // namespace wordwheel
