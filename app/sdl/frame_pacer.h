#pragma once
// FramePacer: keeps drawn frames at 60 a second, whoever sets the pace.
//
// A display with vsync makes every present wait for its refresh; a virtual display or a driver
// without vsync returns at once, and a loop left alone would run the fixed-step game faster than
// real time. The pacer first watches ten light frames (work under 8 ms) without waiting: if they
// came at least 14 ms apart, the display paces and the pacer never waits; otherwise it waits each
// frame until a deadline 1/60 s after the last one (deadlines, so rounded waits do not add up; a
// loop that fell far behind starts afresh instead of racing to catch up).
//
//   FramePacer pacer;
//   ... draw, present ...
//   pacer.frame_presented(work_ms);   // waits when the pacer sets the pace
#include <chrono>

namespace app::sdl {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  void frame_presented(double work_ms);
  // Whether the watch has ended, and what it found.
  bool decided() const { return decided_; }
  bool display_paces() const { return display_paces_; }

 private:
  static constexpr int kProbeFrames = 10;
  static constexpr double kLightWorkMs = 8;
  static constexpr double kPacedIntervalMs = 14;

  bool decided_ = false;
  bool display_paces_ = false;
  bool has_last_ = false;
  int probed_ = 0;
  double interval_sum_ms_ = 0;
  Clock::time_point last_present_{};
  Clock::time_point next_due_{};
};

}  // namespace app::sdl
