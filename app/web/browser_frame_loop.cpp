// The frame loop of the browser build (see app/sdl/frame_loop.h): the page's animation callback
// (requestAnimationFrame through emscripten_set_main_loop) calls one frame per display refresh,
// saves the store after it when it changed, and prints the page's own frame statistics to the
// console: when the first frame was drawn (milliseconds since the page began to load) and, every
// five seconds, the frames drawn per second with the median and slowest frame's work. Before each
// frame it tells the game the page's wish for reduced motion.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/sdl/frame_loop.h"
#include "app/web/page_store.h"
#include "src/core/access_settings.h"

namespace app::sdl {
namespace {

constexpr double kStatsPeriodMs = 5000;

struct PageLoop {
  std::function<bool()> frame;
  std::function<int()> finish;
  bool drawn = false;
  double period_start_ms = 0;
  std::vector<double> work_ms;  // of the frames of the current period
};

void report_period(PageLoop& loop, double now_ms) {
  const double elapsed_ms = now_ms - loop.period_start_ms;
  std::vector<double>& work = loop.work_ms;
  if (work.empty() || elapsed_ms <= 0) return;
  std::sort(work.begin(), work.end());
  std::printf("Page = %.1f fps over the last %.1f s, frame work median %.2f ms, slowest %.2f ms\n",
              static_cast<double>(work.size()) * 1000.0 / elapsed_ms, elapsed_ms / 1000.0,
              work[work.size() / 2], work.back());
  work.clear();
  loop.period_start_ms = now_ms;
}

void on_animation_frame(void* arg) {
  PageLoop& loop = *static_cast<PageLoop*>(arg);
  const double started_ms = emscripten_get_now();  // performance.now(): since the page began to load
  // The page's prefers-reduced-motion (page.js), which holds until the player chooses in the game.
  const bool reduce = EM_ASM_INT({ return Module.wordwheelReducedMotion ? 1 : 0; }) != 0;
  if (reduce != wordwheel::AccessSettings::DeviceReducesMotion()) {
    std::printf(reduce ? "Page = the browser asks for reduced motion\n" : "Page = the browser no longer asks for reduced motion\n");
    wordwheel::AccessSettings::SetDeviceReducesMotion(reduce);
  }
  const bool going_on = loop.frame();
  const double now_ms = emscripten_get_now();
  if (!loop.drawn) {
    loop.drawn = true;
    loop.period_start_ms = now_ms;
    std::printf("Page = first frame drawn %.0f ms after the page began to load\n", now_ms);
    EM_ASM({
      if (Module.wordwheelFirstFrame) Module.wordwheelFirstFrame();
    });
  } else {
    loop.work_ms.push_back(now_ms - started_ms);
    if (now_ms - loop.period_start_ms >= kStatsPeriodMs) report_period(loop, now_ms);
  }
  app::web::save_store_if_changed();
  if (going_on) return;
  emscripten_cancel_main_loop();
  report_period(loop, now_ms);
  const int exit_code = loop.finish();
  app::web::save_store_now();
  // The page stays open on its last frame; a test reads this line to know the run is over.
  std::printf("Page = the run ended with exit code %d\n", exit_code);
  std::fflush(stdout);
}

}  // namespace

int run_frames(const std::function<bool()>& frame, const std::function<int()>& finish) {
  static PageLoop loop;  // as long as the page
  loop.frame = frame;
  loop.finish = finish;
  // 0 frames a second: the browser's own rate. The last argument makes this call never return,
  // so the caller's stack, which the frames use, stays as it is.
  emscripten_set_main_loop_arg(&on_animation_frame, &loop, 0, 1);
  return 0;
}

}  // namespace app::sdl
