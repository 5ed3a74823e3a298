#pragma once
// WindowSession: one run of the game in an open window, frame by frame. run_window opens the
// window and hands it here; run_frames (frame_loop.h) calls frame() until it returns false, then
// finish() for the exit code.
//
// A frame, in order: the window's events (quit, resize, going to the background and back, the
// player's pointer and keys unless a bot plays), the game's steps (as many fixed 1/60 s steps as
// the real time since the last frame holds, at most four; a bot or --speed K steps K), the drawing
// and its present, and the pacing that keeps drawn frames at 60 a second where the display does
// not. While the window is in the background nothing is stepped or drawn.
//
//   WindowSession session(options, log, clock, settings, window, started);
//   return run_frames([&] { return session.frame(); }, [&] { return session.finish(); });
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "app/frame_driver.h"
#include "app/options.h"
#include "app/real_time_steps.h"
#include "app/scene_services.h"
#include "app/sdl/app_lifecycle.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/frame_notes.h"
#include "app/sdl/frame_pacer.h"
#include "app/sdl/frame_recorder.h"
#include "app/sdl/frame_stats.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_browser.h"
#include "app/sdl/sdl_audio_backend.h"
#include "app/sdl/sdl_key_input.h"
#include "app/sdl/sdl_pointer_input.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/texture_cache.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"
#include "engine/settings/settings.h"

namespace app::sdl {

class WindowSession {
 public:
  using Clock = std::chrono::steady_clock;

  // `started`: when the window's start began, for the first frame's line.
  WindowSession(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
                engine::Settings& settings, SdlWindow& window, Clock::time_point started);

  // One drawn frame; false once the run ends (quit, --seconds run, the bot done).
  bool frame();
  // The quit line (frames, frame rate, the recorder's report) and the exit code.
  int finish();

 private:
  // The window's events of this frame; false when the window was closed.
  bool handle_events();
  // The game's steps of this frame; true when the run ends with them.
  bool step_game(Clock::time_point frame_started);
  // Draws and presents; the frame that ends the run is saved when a screenshot is asked for.
  void draw_and_present(Clock::time_point frame_started, bool ending, const FrameWork& work_before);
  void note_first_frame();

  const AppOptions& options_;
  engine::Log& log_;
  SdlWindow& window_;
  Clock::time_point started_;
  // The front end's own view of the files: textures, fonts and sounds are decoded from them.
  engine::Assets files_;
  SdlAudioBackend audio_;
  FontCache fonts_;
  TextureCache textures_;
  SdlBrowser browser_;
  SceneServices services_;
  SdlPointerInput pointer_;
  SdlKeyInput keys_;
  SceneRenderer scene_;
  std::unique_ptr<FrameDriver> driver_;

  long frame_limit_;
  long stepped_ = 0;
  bool screenshot_failed_ = false;
  bool quit_ = false;
  FrameStats stats_;
  double first_frame_ms_ = -1;
  AppLifecycle lifecycle_;
  // Frames per second count from the first frame on: it alone loads the pictures and fonts it shows.
  Clock::time_point after_first_frame_;
  FramePacer pacer_;
  // WW_FRAME_REPORT=N logs the N longest frames at quit, with what happened in each; unset, frames
  // note nothing.
  bool recording_;
  FrameRecorder recorder_;
  std::shared_ptr<FrameLogNotes> log_notes_;
  // A person's game follows the clock; a bot's and a --speed run keep one fixed count a frame, so
  // they play the same whatever the display does.
  bool follows_clock_;
  RealTimeSteps real_time_;
  Clock::time_point last_frame_started_;
};

}  // namespace app::sdl
