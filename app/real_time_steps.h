#pragma once
// RealTimeSteps: how many fixed game steps a drawn frame runs, so that game time follows the clock
// whatever the display's rate: one step a frame at 60 Hz, one every other frame at 120 Hz, about
// five every three frames at 36 fps. Steps stay fixed (1/60 s) so the game runs as the tests run it.
//
//   RealTimeSteps steps(kHeadlessStepSec, 4);
//   for (int k = steps.steps_for(seconds_since_last_frame); k > 0; --k) services.step(kHeadlessStepSec);
//
// The first frame runs one step. A frame a little early or late (a display's jitter, up to a tenth
// of a step) counts as on time, so a steady 60 Hz never alternates 0 and 2 steps. After a stall
// (a long load, a debugger, a hidden window) at most `max_steps_per_frame` run and the rest of the
// time is dropped: the game slows for that frame instead of fast-forwarding.
namespace app {

class RealTimeSteps {
 public:
  RealTimeSteps(double step_sec, int max_steps_per_frame)
      : step_sec_(step_sec), max_steps_(max_steps_per_frame) {}

  // Steps for a frame that comes `elapsed_sec` after the previous one (ignored for the first).
  int steps_for(double elapsed_sec);

 private:
  static constexpr double kJitterSteps = 0.1;

  double step_sec_;
  int max_steps_;
  bool first_ = true;
  double owed_sec_ = 0;  // real time not yet stepped; may be a jitter's worth below zero
};

}  // namespace app
