#pragma once
// RoutineRunner: runs the routines of one World (see routine.h for writing them).
//
// Set-up, once per world. The runner provides itself to the world as a service and joins the frame
// loop at the Routines stage (after update) and the EndOfFrame stage (after late_update):
//   RoutineRunner routines;          // made before the world, so it outlives it
//   World world;
//   routines.attach(world);
// Components may stop routines from on_disable / on_destroy, which also run while the World is
// torn down; a runner that outlives the world serves them. The short form
// `World world; RoutineRunner routines(world);` suits tests that stop no routine at teardown.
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
// destructor destroys the frames of routines still running, innermost first; when the world is gone
// by then, the hosts are too (rule 4 in routine.h: locals' destructors must not use the host).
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
  RoutineRunner() = default;
  explicit RoutineRunner(World& world) { attach(world); }
  ~RoutineRunner();
  // Once, before the world's first step.
  void attach(World& world);
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle start(Component& host, Routine routine);
  void stop_all(const Component& host);
  // Routines started and not yet ended.
  int running_count() const;

  World& world() const { return *world_; }
  bool in_end_of_frame_stage() const { return in_end_of_frame_; }

 private:
  friend class RoutineHandle;

  void run_stage(FrameStage stage);
  bool is_due(RoutinePromise& leaf, FrameStage stage) const;
  void drive(detail::RoutineTask& task);
  void request_stop(detail::RoutineTask& task);
  void destroy_frames(detail::RoutineTask& task);
  void report_error(const detail::RoutineTask& task, const std::exception_ptr& error) const;

  World* world_ = nullptr;
  std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
  bool in_end_of_frame_ = false;
};

// The routine runs on `host` through the runner provided to the host's world.
RoutineHandle start_routine(Component& host, Routine routine);
void stop_routines(const Component& host);

}  // namespace engine
