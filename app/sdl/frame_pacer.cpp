/*
 * Measures the gaps between calls until the probe is full, then either returns at once or sleeps
 * to a running deadline.
 */
#include "app/sdl/frame_pacer.h"

#include <SDL.h>

namespace app::sdl {
namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);

double ms_between(FramePacer::Clock::time_point a, FramePacer::Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

void FramePacer::frame_presented(double work_ms) {
  const Clock::time_point now = Clock::now();
  if (!decided_) {
    // The first frame has no earlier present to measure from, and a heavy frame's own work could
    // stretch the gap and look like vsync.
    if (has_last_ && work_ms < kLightWorkMs) {
      interval_sum_ms_ += ms_between(last_present_, now);
      ++probed_;
    }
    has_last_ = true;
    last_present_ = now;
    next_due_ = now;
    if (probed_ >= kProbeFrames) {
      decided_ = true;
      display_paces_ = interval_sum_ms_ / probed_ >= kPacedIntervalMs;
    }
    return;
  }
  if (display_paces_) return;
  next_due_ += kFrame;
  if (next_due_ < now - std::chrono::milliseconds(100)) next_due_ = now;
  while (Clock::now() < next_due_) {
    const double left_ms = ms_between(Clock::now(), next_due_);
    // Sleeps short of the deadline in case SDL_Delay overruns, then yields with zero delays: 10.4
    // ms left becomes a 9 ms sleep.
    SDL_Delay(left_ms > 2 ? static_cast<Uint32>(left_ms - 1) : 0);
  }
}

}  // namespace app::sdl
