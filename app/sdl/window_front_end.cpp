#include "app/sdl/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/frame_driver.h"
#include "app/headless_loop.h"
#include "app/real_time_steps.h"
#include "app/runner.h"
#include "app/scene_services.h"
#include "app/sdl/app_lifecycle.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/frame_loop.h"
#include "app/sdl/frame_notes.h"
#include "app/sdl/frame_pacer.h"
#include "app/sdl/frame_recorder.h"
#include "app/sdl/frame_stats.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_audio_backend.h"
#include "app/sdl/sdl_key_input.h"
#include "app/sdl/sdl_pointer_input.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/texture_cache.h"

namespace app::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// The most game steps one drawn frame runs after a stall: a few frames' catching up, never a jump.
constexpr int kMaxStepsPerFrame = 4;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// How long ago the process began, from the kernel's records (in steps of its clock tick, 10 ms);
// -1 where they cannot be read.
double process_age_ms() {
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  std::FILE* uptime = std::fopen("/proc/uptime", "r");
  double age = -1;
  char line[1024] = {};
  double up_sec = 0;
  if (stat && uptime && std::fgets(line, sizeof line, stat) && std::fscanf(uptime, "%lf", &up_sec) == 1) {
    // Field 22 is the start time in clock ticks since boot; the name in field 2 may hold spaces.
    const char* after_name = std::strrchr(line, ')');
    unsigned long long start_ticks = 0;
    if (after_name &&
        std::sscanf(after_name + 2,
                    "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &start_ticks) == 1) {
      const long ticks_per_sec = sysconf(_SC_CLK_TCK);
      if (ticks_per_sec > 0)
        age = (up_sec - static_cast<double>(start_ticks) / static_cast<double>(ticks_per_sec)) * 1000.0;
    }
  }
  if (stat) std::fclose(stat);
  if (uptime) std::fclose(uptime);
  return age;
}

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

  // The front end's own view of the files: textures, fonts and sounds are decoded from them.
  engine::Assets files(asset_roots(options), log);
  SdlAudioBackend audio(files, log);
  FontCache fonts(*window.renderer(), files, log);
  TextureCache textures(*window.renderer(), files, log);
  FrontEndParts parts{&audio, fonts.ready() ? &fonts : nullptr, true, window.output_size_px()};
  SceneServices services(options, log, clock, settings, parts);
  SdlPointerInput pointer(services.pointer());
  SdlKeyInput keys(services.keys());
  SceneRenderer scene(*window.renderer(), textures, fonts);
  std::unique_ptr<FrameDriver> driver = make_frame_driver(options, services);

  const long frame_limit = options.seconds ? std::lround(*options.seconds / kHeadlessStepSec) : -1;
  long stepped = 0;
  bool screenshot_failed = false;
  FrameStats stats;
  double first_frame_ms = -1;
  bool quit = false;
  AppLifecycle lifecycle([&services] { services.entered_background(); });
  // Frames per second count from the first frame on: it alone loads the pictures and fonts it shows.
  auto after_first_frame = Clock::now();
  FramePacer pacer;
  // WW_FRAME_REPORT=N logs the N longest frames at quit, with what happened in each; unset, frames
  // note nothing.
  const std::size_t frames_reported = frames_to_report(std::getenv("WW_FRAME_REPORT"));
  const bool recording = frames_reported > 0;
  FrameRecorder recorder(frames_reported);
  auto log_notes = std::make_shared<FrameLogNotes>();
  if (recording) log.add_sink<FrameLogSink>(log_notes);
  const bool follows_clock = !driver && options.frames_per_draw == 1;
  RealTimeSteps real_time(kHeadlessStepSec, kMaxStepsPerFrame);
  auto last_frame_started = Clock::now();
  // One drawn frame; false once the run ends.
  auto frame = [&]() -> bool {
    const auto frame_started = Clock::now();
    FrameWork work_before{};
    if (recording) {
      work_before = FrameWork::of(textures, fonts, &audio);
      *log_notes = {};
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        quit = true;
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        services.input().set_screen_size_px(window.output_size_px());
      } else if (const auto change = lifecycle.handle(event); change != AppLifecycle::Change::None) {
        const bool paused = change == AppLifecycle::Change::WentToBackground;
        log.log(paused ? "Window = went to the background" : "Window = back in the foreground");
        // The analytics service reports the time spent in the foreground at every pause, as on a phone.
        services.set_paused(paused);
      } else if (!driver) {
        if (!keys.handle(event)) pointer.handle(event, window.pixels_per_point(), window.output_size_px());
      }
    }
    if (quit) return false;
    if (lifecycle.paused()) {
#ifndef __EMSCRIPTEN__  // a page is not called while hidden; waiting there would only stall it
      SDL_WaitEventTimeout(nullptr, 100);
#endif
      return true;
    }

    // A person's game follows the clock; a bot's and a --speed run keep one fixed count a frame, so
    // they play the same whatever the display does.
    const double since_last_frame_sec =
        std::chrono::duration<double>(frame_started - last_frame_started).count();
    last_frame_started = frame_started;
    const int steps = follows_clock ? real_time.steps_for(since_last_frame_sec) : options.frames_per_draw;
    bool ending = false;
    for (int k = 0; k < steps && !ending; ++k) {
      if (driver) driver->before_frame();
      services.step(kHeadlessStepSec);
      ++stepped;
      lifecycle.frame_stepped();
      ending = (frame_limit >= 0 && stepped >= frame_limit) || (driver && driver->finished());
    }
    if (frame_limit == 0) ending = true;

    const double step_ms = ms_since(frame_started);
    SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window.renderer());
    // A frame never waits for a picture's decoding, but the one saved as a screenshot shows them all.
    textures.set_waits_for_decodes(ending && !options.screenshot_file.empty());
    scene.draw(services.world().root(), services.input().camera());
    if (ending && !options.screenshot_file.empty() && !window.save_png(options.screenshot_file, log))
      screenshot_failed = true;
    const double work_ms = ms_since(frame_started);
    const auto present_started = Clock::now();
    SDL_RenderPresent(window.renderer());
    const double present_ms = ms_since(present_started);
    stats.add(work_ms, present_ms);
    if (recording)
      recorder.add({stats.count(), ms_since(started) / 1000.0 - present_ms / 1000.0, step_ms, work_ms - step_ms,
                    present_ms, describe_frame(stats.count(), work_before, FrameWork::of(textures, fonts, &audio), *log_notes)});
    if (first_frame_ms < 0) {
      first_frame_ms = ms_since(started);
      after_first_frame = Clock::now();
      // The process's age is unknown where the kernel's records are not there (the browser build).
      const double age_ms = process_age_ms();
      log.log("Window = first frame drawn " + std::to_string(static_cast<int>(first_frame_ms)) +
              " ms after the window's start" +
              (age_ms < 0 ? std::string()
                          : ", " + std::to_string(static_cast<int>(age_ms)) + " ms after the process began"));
    }
    if (ending) return false;
    pacer.frame_presented(work_ms);
    return true;
  };

  auto finish = [&]() -> int {
    const double wall_sec = ms_since(after_first_frame) / 1000.0;
    const long paced_frames = std::max(0L, stats.count() - 1);
    char summary[240];
    std::snprintf(
        summary, sizeof summary,
        "wordwheel = quit after %ld frames; drawn %ld at %.1f fps, median frame %.2f ms (+ %.2f ms present)",
        stepped, stats.count(), wall_sec > 0 ? static_cast<double>(paced_frames) / wall_sec : 0.0,
        stats.median_ms(), stats.median_present_ms());
    log.log(summary);
    if (!recorder.longest().empty()) log.log(recorder.report());
    const int exit_code = driver ? driver->exit_code() : 0;
    return exit_code == 0 && screenshot_failed ? kScreenshotFailedExitCode : exit_code;
  };
  return run_frames(frame, finish);
}

}  // namespace app::sdl
