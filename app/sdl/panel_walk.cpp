/*
 * Stages the views in turn on a fresh session each, drawing and timing a frame whenever the
 * session's player reports one stepped. The window, caches, statistics and recorder live outside
 * the loop, so pictures and glyphs loaded for one view stay available to the next, and frame
 * numbers run on across views. Each frame is measured from the end of the previous one, through
 * step, draw and present, and its label comes from the change in cache counts.
 */
#include "app/sdl/panel_walk.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/runner.h"
#include "app/scene_services.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/frame_notes.h"
#include "app/sdl/frame_recorder.h"
#include "app/sdl/frame_stats.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_audio_backend.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/texture_cache.h"
#include "app/tour/tour_session.h"
#include "app/tour/tour_views.h"

namespace app::sdl {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int kWalkTheme = 1;

// Passes on what the game finds wrong while a view is staged, naming the view.
class ProblemsSink final : public engine::LogSink {
 public:
  ProblemsSink(engine::Log& out, std::string_view view) : out_(out), view_(view) {}
  void write(const engine::LogLine& line) override {
    // Lines at the plain Log level are dropped; the others keep their level and gain the view's
    // name.
    if (line.level != engine::LogLevel::Log) out_.write(line.level, "walk = " + view_ + ": " + line.text);
  }

 private:
  engine::Log& out_;
  std::string view_;
};

}  // namespace

int run_panel_walk(const AppOptions& options, engine::Log& log) {
  // Any one of the three variables is enough, so a video driver named explicitly runs without a
  // display server.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    log.error("walk = it draws in a window and there is no display: run it as xvfb-run -a wordwheel --walk");
    return kBadOptionsExitCode;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.error(std::string("walk = cannot start SDL: ") + SDL_GetError());
    return kBadOptionsExitCode;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const auto started = Clock::now();
  {
    SdlWindow window("Wordwheel walk", options.window_width, options.window_height, log);
    if (!window.is_open()) {
      IMG_Quit();
      SDL_Quit();
      return kBadOptionsExitCode;
    }
    SDL_Renderer* renderer = window.renderer();
    engine::Assets files(asset_roots(options), log);
    SdlAudioBackend audio(files, log);
    FontCache fonts(*renderer, files, log);
    TextureCache textures(*renderer, files, log);
    textures.set_waits_for_decodes(false);  // as the window's frames do
    SceneRenderer scene(*renderer, textures, fonts);
    const engine::Vec2 size_px = window.output_size_px();
    const TourShape shape{"window", static_cast<int>(size_px.x), static_cast<int>(size_px.y)};

    FrameStats stats;
    long frames_short = 0;  // drawn without a picture they showed, still on its way
    // Unset, the variable gives 0: no frames are kept and the report at the end is skipped.
    FrameRecorder recorder(frames_to_report(std::getenv("WW_FRAME_REPORT")));
    auto notes = std::make_shared<FrameLogNotes>();
    for (const TourView& view : walk_views()) {
      // A log per view ties both sinks to that view, so the next view's lines carry only its own
      // name. The notes outlive it because they are shared.
      engine::Log view_log;
      view_log.add_sink<FrameLogSink>(notes);
      view_log.add_sink<ProblemsSink>(log, view.name);
      FrontEndParts parts;
      parts.audio = &audio;
      parts.text_measurer = fonts.ready() ? &fonts : nullptr;
      parts.has_window = true;
      parts.platform = view.platform;
      TourSession session(view_log, kWalkTheme, shape, parts, options.assets_dir);
      // A frame begins where the last one was presented; making the game is its start, not a frame.
      auto frame_started = Clock::now();
      // Read after the session is built, so pictures or fonts loaded by its construction are not
      // charged to the first frame.
      FrameWork before = FrameWork::of(textures, fonts, &audio);
      *notes = {};
      // The callback captures this iteration's locals by reference. That holds because the frames
      // are stepped by the stage call below, while those locals still exist.
      session.player().set_after_frame([&] {
        SDL_PumpEvents();
        const double step_ms = ms_since(frame_started);
        // Returns to the window as target, so the clear and the drawing cannot land in a texture
        // left selected.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        scene.draw(session.services().world().root(), session.services().input().camera());
        const double work_ms = ms_since(frame_started);
        const auto present_started = Clock::now();
        SDL_RenderPresent(renderer);
        const double present_ms = ms_since(present_started);
        stats.add(work_ms, present_ms);
        if (textures.pictures_awaited() > 0) ++frames_short;
        const FrameWork after = FrameWork::of(textures, fonts, &audio);
        // stats.add has already counted this frame, so the number starts at 1, and only the walk's
        // very first frame is called "first frame".
        std::string what = describe_frame(stats.count(), before, after, *notes);
        // Taking the present time off the clock dates the frame to about when its present began:
        // 5.020 s elapsed with a 16 ms present gives 5.004 s. Drawing is the work left after
        // stepping, so 12 ms of work with 5 ms of steps leaves 7 ms.
        recorder.add({stats.count(), ms_since(started) / 1000.0 - present_ms / 1000.0, step_ms,
                      work_ms - step_ms, present_ms,
                      std::string(view.name) + (what.empty() ? "" : ": " + what)});
        // This reading becomes the next frame's baseline, so work done between two frames is
        // counted once, in the later one.
        before = after;
        *notes = {};
        frame_started = Clock::now();
      });
      view.stage(session.player());
    }
    char summary[240];
    std::snprintf(
        summary, sizeof summary,
        "walk = %zu views, drawn %ld frames, median frame %.2f ms (+ %.2f ms present); %ld drawn with a "
        "picture still on its way",
        walk_views().size(), stats.count(), stats.median_ms(), stats.median_present_ms(), frames_short);
    log.log(summary);
    if (!recorder.longest().empty()) log.log(recorder.report());
  }
  // The block above has closed, so the window, renderer users and audio are destroyed while SDL is
  // still running.
  IMG_Quit();
  SDL_Quit();
  return 0;
}

}  // namespace app::sdl
