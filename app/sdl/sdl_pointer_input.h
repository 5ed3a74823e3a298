#pragma once
// SdlPointerInput: the mouse's left button and the first finger on a touch screen, as the game's
// one primary pointer. SDL's events become the input system's raw events (pixels, top-left origin)
// in the order they came.
//
// A finger that goes down while another is held is ignored (the game takes one finger); mouse
// events SDL makes up from touches are dropped, the finger events are used instead. Window
// coordinates are in screen points and are scaled to the renderer's pixels.
#include <SDL.h>

#include "engine/core/math.h"
#include "engine/input/pointer_source.h"

namespace app::sdl {

class SdlPointerInput {
 public:
  explicit SdlPointerInput(engine::QueuedPointerSource& pointer) : pointer_(pointer) {}

  // Takes the pointer events among SDL's; returns whether `event` was one.
  bool handle(const SDL_Event& event, engine::Vec2 pixels_per_point, engine::Vec2 output_size_px);

 private:
  engine::QueuedPointerSource& pointer_;
  bool mouse_down_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace app::sdl
