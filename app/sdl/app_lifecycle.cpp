/*
 * Reduces SDL's window and app events to one background flag, reporting a change only when that
 * flag flips.
 */
#include "app/sdl/app_lifecycle.h"

namespace app::sdl {

AppLifecycle::Change AppLifecycle::handle(const SDL_Event& event) {
  const bool window = event.type == SDL_WINDOWEVENT;
  const bool going = (window && event.window.event == SDL_WINDOWEVENT_MINIMIZED) || event.type == SDL_APP_DIDENTERBACKGROUND;
  const bool coming = (window && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                  event.window.event == SDL_WINDOWEVENT_SHOWN)) ||
                      event.type == SDL_APP_DIDENTERFOREGROUND;
  if (going && !backgrounded_) {
    backgrounded_ = true;
    // Cleared before the callback, so paused() stays false until frame_stepped() and the game gets
    // its one frame with the notice.
    notice_delivered_ = false;
    if (on_background_) on_background_();
    return Change::WentToBackground;
  }
  if (coming && backgrounded_) {
    backgrounded_ = false;
    return Change::CameBack;
  }
  return Change::None;
}

}  // namespace app::sdl
