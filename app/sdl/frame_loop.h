#pragma once
// run_frames: who calls the window's frames.
//
// On the desktop (frame_loop.cpp) a plain loop: `frame` until it returns false, then `finish`,
// whose exit code run_frames returns. In the browser (app/web/browser_frame_loop.cpp) the page's
// animation callback calls `frame` once per display refresh instead, since a page that never
// returns to the browser is never drawn: there run_frames does not return to its caller at all
// (the caller's stack stays as it is, so what `frame` refers to lives on), and `finish` runs once
// `frame` has returned false.
//
//   return run_frames([&] { return step_and_draw(); }, [&] { return summary_and_exit_code(); });
#include <functional>

namespace app::sdl {

int run_frames(const std::function<bool()>& frame, const std::function<int()>& finish);

}  // namespace app::sdl
