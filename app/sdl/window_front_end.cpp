#include "app/sdl/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/runner.h"
#include "app/sdl/frame_loop.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/window_session.h"

namespace app::sdl {
namespace {

using Clock = std::chrono::steady_clock;

void explain_no_display(const char* why) {
  std::fprintf(stderr,
               "wordwheel: cannot open a window (%s).\n"
               "  Without a display, run the game headless:   wordwheel --headless [--seconds N]\n"
               "  or in a virtual display:                     xvfb-run -a wordwheel [options]\n"
               "  (make play ARGS=--headless does the first through make.)\n",
               why);
}

// The SDL libraries for the run; undone in reverse when it ends.
struct SdlLibraries {
  bool ok = false;
  SdlLibraries() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse stays a mouse; fingers are read as fingers
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (ok) IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  ~SdlLibraries() {
    if (!ok) return;
    IMG_Quit();
    SDL_Quit();
  }
};

}  // namespace

int run_window(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
               engine::Settings& settings) {
  const auto started = Clock::now();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    explain_no_display("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    return kBadOptionsExitCode;
  }
  SdlLibraries sdl;
  if (!sdl.ok) {
    explain_no_display(SDL_GetError());
    return kBadOptionsExitCode;
  }
  // SDL falls back to drawing off screen when there is no display; that is only wanted when asked
  // for (SDL_VIDEODRIVER=offscreen, as tests do), never as a silent window nobody can see.
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((video == "offscreen" || video == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    explain_no_display("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    return kBadOptionsExitCode;
  }
  SdlWindow window("Wordwheel", options.window_width, options.window_height, log);
  if (!window.is_open()) {
    explain_no_display(SDL_GetError());
    return kBadOptionsExitCode;
  }
  log.log("Window = " + video + ", " + std::to_string(static_cast<int>(window.output_size_px().x)) + "x" +
          std::to_string(static_cast<int>(window.output_size_px().y)) + " px, renderer " +
          window.renderer_name() + (window.presents_in_sync() ? ", vsync" : ", paced by the loop"));

  WindowSession session(options, log, clock, settings, window, started);
  return run_frames([&session] { return session.frame(); }, [&session] { return session.finish(); });
}

}  // namespace app::sdl
