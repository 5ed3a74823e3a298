/*
 * Runs the game in its window one drawn frame at a time: frame() takes SDL's waiting events, steps
 * the game, then draws, presents and paces, and answers false when the run is over. While the game
 * is paused a frame stops after the events, so nothing is stepped or drawn. A driver, when there
 * is one, replaces the player's keys and pointer. Call finish() after the last frame: it fades the
 * sound out, logs the totals and turns the driver's result and the screenshot's into the exit
 * code.
 */
#include "app/sdl/window_session.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/headless_loop.h"
#include "app/runner.h"
#include "app/sdl/screen_reader.h"

namespace app::sdl {
namespace {

using Clock = WindowSession::Clock;

// The most game steps one drawn frame runs after a stall: a few frames' catching up, never a jump.
constexpr int kMaxStepsPerFrame = 4;
constexpr double kExitFadeSec = 0.4;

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
    // The scan begins two characters past the ')', at field 3. The nineteen starred conversions
    // skip fields 3 to 21, so the one value stored is field 22.
    unsigned long long start_ticks = 0;
    if (after_name &&
        std::sscanf(after_name + 2,
                    "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &start_ticks) == 1) {
      const long ticks_per_sec = sysconf(_SC_CLK_TCK);
      // sysconf answers -1 on failure, which leaves the age unknown. At 100 ticks a second, a
      // start at tick 49800 with 500 s of uptime gives (500 - 498) * 1000 = 2000 ms.
      if (ticks_per_sec > 0)
        age = (up_sec - static_cast<double>(start_ticks) / static_cast<double>(ticks_per_sec)) * 1000.0;
    }
  }
  if (stat) std::fclose(stat);
  if (uptime) std::fclose(uptime);
  return age;
}

FrontEndParts parts_of(SdlAudioBackend& audio, FontCache& fonts, SdlBrowser& browser, const SdlWindow& window) {
  FrontEndParts parts{&audio, fonts.ready() ? &fonts : nullptr, true, window.output_size_px()};
  parts.announcer = screen_reader();
  parts.browser = &browser;
  return parts;
}

}  // namespace

// services_ is handed the addresses of audio_, fonts_ and browser_, so those must be built first.
// Their order in the class decides that, not the order of this list.
WindowSession::WindowSession(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
                             engine::Settings& settings, SdlWindow& window, Clock::time_point started)
    : options_(options),
      log_(log),
      window_(window),
      started_(started),
      files_(asset_roots(options), log),
      audio_(files_, log),
      fonts_(*window.renderer(), files_, log),
      textures_(*window.renderer(), files_, log),
      browser_(files_, log),
      services_(options, log, clock, settings, parts_of(audio_, fonts_, browser_, window)),
      pointer_(services_.pointer()),
      keys_(services_.keys()),
      scene_(*window.renderer(), textures_, fonts_),
      driver_(make_frame_driver(options, services_)),
      frame_limit_(options.seconds ? std::lround(*options.seconds / kHeadlessStepSec) : -1),
      lifecycle_([this] { services_.entered_background(); }),
      after_first_frame_(Clock::now()),
      recording_(frames_to_report(std::getenv("WW_FRAME_REPORT")) > 0),
      recorder_(frames_to_report(std::getenv("WW_FRAME_REPORT"))),
      log_notes_(std::make_shared<FrameLogNotes>()),
      follows_clock_(!driver_ && options.frames_per_draw == 1),
      real_time_(kHeadlessStepSec, kMaxStepsPerFrame),
      last_frame_started_(Clock::now()) {
  if (recording_) log.add_sink<FrameLogSink>(log_notes_);
}

bool WindowSession::frame() {
  const auto frame_started = Clock::now();
  FrameWork work_before{};
  if (recording_) {
    // Read before the events and the steps, so the record covers the whole frame. The notes are
    // cleared in place because the log's sink was given the same object.
    work_before = FrameWork::of(textures_, fonts_, &audio_);
    *log_notes_ = {};
  }
  if (!handle_events()) return false;
  if (lifecycle_.paused()) {
#ifndef __EMSCRIPTEN__  // a page is not called while hidden; waiting there would only stall it
    // With no event to fill in, SDL leaves the one that ends the wait in the queue, and the next
    // frame() handles it.
    SDL_WaitEventTimeout(nullptr, 100);
#endif
    return true;
  }
  const bool ending = step_game(frame_started);
  draw_and_present(frame_started, ending, work_before);
  return !ending;
}

bool WindowSession::handle_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      quit_ = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      services_.input().set_screen_size_px(window_.output_size_px());
    } else if (const auto change = lifecycle_.handle(event); change != AppLifecycle::Change::None) {
      const bool paused = change == AppLifecycle::Change::WentToBackground;
      log_.log(paused ? "Window = went to the background" : "Window = back in the foreground");
      // The analytics service reports the time spent in the foreground at every pause, as on a phone.
      services_.set_paused(paused);
    } else if (!driver_) {
      if (!keys_.handle(event)) pointer_.handle(event, window_.pixels_per_point(), window_.output_size_px());
    }
  }
  return !quit_;
}

bool WindowSession::step_game(Clock::time_point frame_started) {
  const double since_last_frame_sec =
      std::chrono::duration<double>(frame_started - last_frame_started_).count();
  // Paused frames do not come here, so the first frame back measures the whole pause;
  // kMaxStepsPerFrame bounds the steps that makes.
  last_frame_started_ = frame_started;
  const int steps = follows_clock_ ? real_time_.steps_for(since_last_frame_sec) : options_.frames_per_draw;
  bool ending = false;
  for (int k = 0; k < steps && !ending; ++k) {
    if (driver_) driver_->before_frame();
    services_.step(kHeadlessStepSec);
    ++stepped_;
    lifecycle_.frame_stepped();
    // Looked at after each step, so a run stops on its exact limit: with 8 steps a draw and a
    // limit of 100, the thirteenth frame runs only 4.
    ending = (frame_limit_ >= 0 && stepped_ >= frame_limit_) || (driver_ && driver_->finished());
  }
  // A limit of 0 must end the run even if no step was due and the loop never ran; the frame is
  // still drawn once.
  return ending || frame_limit_ == 0;
}

void WindowSession::draw_and_present(Clock::time_point frame_started, bool ending,
                                     const FrameWork& work_before) {
  // Counted from the frame's start, so it holds the event handling too. work_ms has the same
  // start: with 3 ms here and 11 ms there, drawing took 8 ms.
  const double step_ms = ms_since(frame_started);
  SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(window_.renderer());
  // A frame never waits for a picture's decoding, but the one saved as a screenshot shows them all.
  const bool screenshot = ending && !options_.screenshot_file.empty();
  textures_.set_waits_for_decodes(screenshot);
  scene_.draw(services_.world().root(), services_.input().camera());
  // Must stay between the draw and the present, as SDL does not keep the drawn picture after a
  // present. A failure waits for finish().
  if (screenshot && !window_.save_png(options_.screenshot_file, log_)) screenshot_failed_ = true;
  const double work_ms = ms_since(frame_started);
  const auto present_started = Clock::now();
  SDL_RenderPresent(window_.renderer());
  const double present_ms = ms_since(present_started);
  stats_.add(work_ms, present_ms);
  if (recording_)
    recorder_.add({stats_.count(), ms_since(started_) / 1000.0 - present_ms / 1000.0, step_ms,
                   work_ms - step_ms, present_ms,
                   describe_frame(stats_.count(), work_before, FrameWork::of(textures_, fonts_, &audio_),
                                  *log_notes_)});
  if (first_frame_ms_ < 0) note_first_frame();
  if (!ending) pacer_.frame_presented(work_ms);
}

void WindowSession::note_first_frame() {
  first_frame_ms_ = ms_since(started_);
  after_first_frame_ = Clock::now();
  // The process's age is unknown where the kernel's records are not there (the browser build).
  const double age_ms = process_age_ms();
  log_.log("Window = first frame drawn " + std::to_string(static_cast<int>(first_frame_ms_)) +
           " ms after the window's start" +
           (age_ms < 0 ? std::string()
                       : ", " + std::to_string(static_cast<int>(age_ms)) + " ms after the process began"));
}

int WindowSession::finish() {
  // The music and whatever still rings sink away rather than stop mid-note.
  audio_.fade_out_and_wait(kExitFadeSec);
  const double wall_sec = ms_since(after_first_frame_) / 1000.0;
  // The clock started after the first frame, so that one is not counted: 601 drawn over 10 s is
  // 60.0 fps. The floor of 0 covers a run that quit before drawing.
  const long paced_frames = std::max(0L, stats_.count() - 1);
  char summary[240];
  std::snprintf(
      summary, sizeof summary,
      "wordwheel = quit after %ld frames; drawn %ld at %.1f fps, median frame %.2f ms (+ %.2f ms present)",
      stepped_, stats_.count(), wall_sec > 0 ? static_cast<double>(paced_frames) / wall_sec : 0.0,
      stats_.median_ms(), stats_.median_present_ms());
  log_.log(summary);
  if (!recorder_.longest().empty()) log_.log(recorder_.report());
  const int exit_code = driver_ ? driver_->exit_code() : 0;
  // The driver's own failure comes first; a failed screenshot shows only when the code would be 0.
  return exit_code == 0 && screenshot_failed_ ? kScreenshotFailedExitCode : exit_code;
}

}  // namespace app::sdl
