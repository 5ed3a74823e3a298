/*
 * Loops with no delay of its own, so any pacing must happen inside frame.
 */
#include "app/sdl/frame_loop.h"

namespace app::sdl {

int run_frames(const std::function<bool()>& frame, const std::function<int()>& finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace app::sdl
