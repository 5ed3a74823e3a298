#pragma once
// RoutineRunner: runs the routines of one World (see routine.h for writing them).
//
// Set-up, once per world; the runner provides itself as a service and joins the frame loop at the
// Routines stage (after update) and the EndOfFrame stage (after late_update):
//   World world;
//   RoutineRunner routines(world);   // made after the world, so it goes first: see below
//
// Starting and stopping:
//   RoutineHandle h = start_routine(host, blink(3));   // host: the Component the routine belongs to
//   h.done();                                          // ended, stopped or never started
//   h.stop();                                          // frames destroyed now (see rule 5 in routine.h)
//   stop_routines(host);                               // every routine of that host
//   co_await h;                                        // from another routine: until h is done
// start runs the routine at once up to its first co_await, like a call. A host that is not live
// (inactive object, disabled component, not in a world) starts nothing: the routine is destroyed,
// a warning goes to the world's Log service if there is one, and the handle reads done.
//
// Errors: an exception that leaves a routine ends it; the runner reports it to the world's Log
// service (LogLevel::Exception) and the frame loop goes on.
//
// Lifetime: the runner must outlive every step of its world (the world keeps its hooks). Its
// destructor destroys the frames of routines still running, innermost first; let it go before the
// World, so that those frames die while the objects they point at still exist.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"

namespace engine {

namespace detail {
// One started routine: its host, its outermost frame and whether it has ended. Shared with the
// handles, which may outlive the runner.
struct RoutineTask {
  RoutineRunner* runner = nullptr;  // cleared when the runner goes
  Handle<Component> host;
  std::uint64_t host_serial = 0;
  RoutineFrame root;
  bool done = false;
  bool running = false;  // one of its frames is executing right now
  bool stop_requested = false;
};
}  // namespace detail

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

  bool done() const { return !task_ || task_->done; }
  // Ends the routine; its frames are destroyed now (at its next co_await when it is the one
  // running). Does nothing once done.
  void stop();

  WaitUntil operator co_await() const;

 private:
  std::shared_ptr<detail::RoutineTask> task_;
};

class RoutineRunner {
 public:
  explicit RoutineRunner(World& world);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle start(Component& host, Routine routine);
  void stop_all(const Component& host);
  // Routines started and not yet ended.
  int running_count() const;

  World& world() const { return world_; }
  bool in_end_of_frame_stage() const { return in_end_of_frame_; }

 private:
  friend class RoutineHandle;

  void run_stage(FrameStage stage);
  bool is_due(RoutinePromise& leaf, FrameStage stage) const;
  void drive(detail::RoutineTask& task);
  void request_stop(detail::RoutineTask& task);
  void destroy_frames(detail::RoutineTask& task);
  void report_error(const detail::RoutineTask& task, const std::exception_ptr& error) const;

  World& world_;
  std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
  bool in_end_of_frame_ = false;
};

// The routine runs on `host` through the runner provided to the host's world.
RoutineHandle start_routine(Component& host, Routine routine);
void stop_routines(const Component& host);

}  // namespace engine
