/*
 * Merges mouse and touch events into one stream of presses, moves and releases in renderer pixels.
 * The two down flags are never both set, because each device's press is refused while the other is
 * held. A release is passed on only if its press was, so the queue gets no stray release from an
 * ignored button or finger. Ignored pointer events still return true, since the result tells what
 * kind of event it was and not whether it was used.
 */
#include "app/sdl/sdl_pointer_input.h"

namespace app::sdl {

bool SdlPointerInput::handle(const SDL_Event& event, engine::Vec2 ppp, engine::Vec2 output_px) {
  auto from_points = [&](int x, int y) {
    return engine::Vec2{static_cast<float>(x) * ppp.x, static_cast<float>(y) * ppp.y};
  };
  // SDL gives finger positions as fractions of the window, so 0.5 across an output 1600 pixels
  // wide is pixel 800.
  auto from_fraction = [&](float x, float y) { return engine::Vec2{x * output_px.x, y * output_px.y}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_down_) return true;
      mouse_down_ = true;
      pointer_.press(from_points(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_down_) return true;
      pointer_.move_to(from_points(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouse_down_) return true;
      mouse_down_ = false;
      pointer_.release_at(from_points(event.button.x, event.button.y));
      return true;
    case SDL_FINGERDOWN:
      if (finger_down_ || mouse_down_) return true;
      finger_down_ = true;
      finger_ = event.tfinger.fingerId;
      pointer_.press(from_fraction(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (finger_down_ && event.tfinger.fingerId == finger_) pointer_.move_to(from_fraction(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!finger_down_ || event.tfinger.fingerId != finger_) return true;
      finger_down_ = false;
      pointer_.release_at(from_fraction(event.tfinger.x, event.tfinger.y));
      return true;
    default:
      return false;
  }
}

}  // namespace app::sdl
