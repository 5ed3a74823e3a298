#pragma once
// The camera that maps screen pixels to world units and back.
//
// The view is `view_height_units` tall (12.8 for the game's canvas) and as wide as the screen's
// aspect ratio makes it, centred on `center`. Screen pixels have their origin at the top left with
// y growing downwards; world units have y growing upwards.
//
//   Camera cam({1080, 1920});
//   Vec2 w = cam.screen_to_world({540, 960});   // {0, 0}
#include "engine/core/math.h"

namespace engine {

class Camera {
 public:
  static constexpr float kDefaultViewHeightUnits = 12.8f;

  explicit Camera(Vec2 screen_size_px = {1080, 1920}, float view_height_units = kDefaultViewHeightUnits)
      : screen_px_(screen_size_px), view_height_units_(view_height_units) {}

  Vec2 screen_size_px() const { return screen_px_; }
  void set_screen_size_px(Vec2 size) { screen_px_ = size; }
  float view_height_units() const { return view_height_units_; }
  float view_width_units() const { return screen_px_.y > 0 ? view_height_units_ * screen_px_.x / screen_px_.y : 0; }
  float pixels_per_unit() const { return view_height_units_ > 0 ? screen_px_.y / view_height_units_ : 0; }
  Vec2 center() const { return center_; }
  void set_center(Vec2 c) { center_ = c; }

  Vec2 screen_to_world(Vec2 px) const {
    const float ppu = pixels_per_unit();
    if (ppu <= 0) return center_;
    return {center_.x + (px.x - screen_px_.x * 0.5f) / ppu, center_.y - (px.y - screen_px_.y * 0.5f) / ppu};
  }
  Vec2 world_to_screen(Vec2 w) const {
    const float ppu = pixels_per_unit();
    return {screen_px_.x * 0.5f + (w.x - center_.x) * ppu, screen_px_.y * 0.5f - (w.y - center_.y) * ppu};
  }

 private:
  Vec2 screen_px_;
  float view_height_units_;
  Vec2 center_{0, 0};
};

}  // namespace engine
