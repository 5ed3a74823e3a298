/*
 * Records in a suspended frame's promise what it waits for and when the wait began. The awaiters
 * call these methods on suspension; the runner reads the fields and does the resuming.
 */
#include "engine/routine/routine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/routine/routine_runner.h"

namespace engine {
namespace {

// An awaited child gets its runner from the frame awaiting it.
RoutineRunner& runner_of(const RoutinePromise& promise) {
  if (!promise.runner) {
    // Only a frame resumed outside a RoutineRunner gets here: a bug in the caller, not a state.
    std::fprintf(stderr, "Routine: awaited outside a RoutineRunner (start it with start_routine)\n");
    std::abort();
  }
  return *promise.runner;
}

}  // namespace

void RoutinePromise::wait_seconds(float seconds, bool realtime) {
  RoutineRunner& r = runner_of(*this);
  const FrameTime& time = r.world().time();
  wait = realtime ? RoutineWait::RealSeconds : RoutineWait::GameSeconds;
  // At time 2.0, waiting 0.5 seconds gives 2.5.
  until_sec = (realtime ? time.realtime_since_startup_sec : time.time_sec) + seconds;
  since_frame = time.frame_count;
  since_end_of_frame = r.in_end_of_frame_stage();
}

void RoutinePromise::wait_frame(RoutineWait what) {
  RoutineRunner& r = runner_of(*this);
  wait = what;
  since_frame = r.world().time().frame_count;
  // Tells an end-of-frame wait begun inside that stage from one begun earlier in the same frame.
  since_end_of_frame = r.in_end_of_frame_stage();
}

void RoutinePromise::wait_until(std::function<bool()> ready) {
  RoutineRunner& r = runner_of(*this);
  // WaitUntil has already called the predicate once and got false, so it is not empty here.
  wait = RoutineWait::Until;
  until = std::move(ready);
  since_frame = r.world().time().frame_count;
  since_end_of_frame = r.in_end_of_frame_stage();
}

}  // namespace engine
