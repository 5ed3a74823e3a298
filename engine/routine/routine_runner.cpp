#include "engine/routine/routine_runner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame steps are floats summed in doubles; a wait of 0.5 s at 1/60 must end in frame 30, not 31.
constexpr double kTimeToleranceSec = 1e-6;

RoutineFrame innermost(RoutineFrame frame) {
  while (frame.promise().child) frame = frame.promise().child;
  return frame;
}

bool host_alive(const detail::RoutineTask& task) {
  const Component* host = task.host.get();
  return host && host->lifetime_serial() == task.host_serial;
}

std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

}  // namespace

// --- handle ----------------------------------------------------------------------------------

void RoutineHandle::stop() {
  if (task_ && !task_->done && task_->runner) task_->runner->request_stop(*task_);
}

WaitUntil RoutineHandle::operator co_await() const {
  std::shared_ptr<detail::RoutineTask> task = task_;
  return WaitUntil([task] { return !task || task->done; });
}

// --- runner ----------------------------------------------------------------------------------

void RoutineRunner::attach(World& world) {
  world_ = &world;
  world_->provide<RoutineRunner>(*this);
  world_->add_stage_hook(FrameStage::Routines, [this] { run_stage(FrameStage::Routines); });
  world_->add_stage_hook(FrameStage::EndOfFrame, [this] { run_stage(FrameStage::EndOfFrame); });
}

RoutineRunner::~RoutineRunner() {
  // Indexes, not iterators: a frame's destructors may start or stop routines.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<detail::RoutineTask> task = tasks_[i];
    if (!task->done) destroy_frames(*task);
    task->runner = nullptr;
  }
}

RoutineHandle RoutineRunner::start(Component& host, Routine routine) {
  if (!routine || !world_) return {};
  if (!host.is_live() || host.game_object().world() != world_) {
    if (Log* log = world_->find_service<Log>())
      log->warning("start_routine: \"" + host.game_object().name() +
                   "\" is not active; the routine does not run");
    return {};  // `routine` destroys its frame on the way out
  }
  auto task = std::make_shared<detail::RoutineTask>();
  task->runner = this;
  task->host = Handle<Component>(host);
  task->host_serial = host.lifetime_serial();
  task->root = routine.release();
  task->root.promise().runner = this;
  tasks_.push_back(task);
  drive(*task);
  return RoutineHandle(task);
}

void RoutineRunner::stop_all(const Component& host) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<detail::RoutineTask> task = tasks_[i];
    if (!task->done && task->host.get() == &host) request_stop(*task);
  }
}

int RoutineRunner::running_count() const {
  return static_cast<int>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

void RoutineRunner::run_stage(FrameStage stage) {
  in_end_of_frame_ = stage == FrameStage::EndOfFrame;
  // Routines started during this pass have already run up to their first wait, which began in this
  // stage, so they are not due; leaving them out of the pass changes nothing.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::RoutineTask> task = tasks_[i];  // keeps it alive through the resume
    if (task->done) continue;
    if (!host_alive(*task)) {
      destroy_frames(*task);
      continue;
    }
    bool due = false;
    try {
      due = is_due(innermost(task->root).promise(), stage);
    } catch (...) {  // a wait_until predicate threw: the routine ends as if its body had
      report_error(*task, std::current_exception());
      destroy_frames(*task);
      continue;
    }
    if (!due || task->done) continue;  // the predicate itself may have stopped it
    drive(*task);
  }
  in_end_of_frame_ = false;
  std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

bool RoutineRunner::is_due(RoutinePromise& leaf, FrameStage stage) const {
  const FrameTime& time = world_->time();
  const bool later_frame = time.frame_count > leaf.since_frame;
  const bool routines = stage == FrameStage::Routines;
  switch (leaf.wait) {
    case RoutineWait::GameSeconds:
      return routines && later_frame && time.time_sec >= leaf.until_sec - kTimeToleranceSec;
    case RoutineWait::RealSeconds:
      return routines && later_frame && time.realtime_since_startup_sec >= leaf.until_sec - kTimeToleranceSec;
    case RoutineWait::NextFrame: return routines && later_frame;
    case RoutineWait::EndOfFrame:
      return stage == FrameStage::EndOfFrame && (later_frame || !leaf.since_end_of_frame);
    case RoutineWait::Until: return routines && later_frame && leaf.until && leaf.until();
    case RoutineWait::NotStarted:
    case RoutineWait::Running:
    case RoutineWait::Child: return false;
  }
  return false;
}

void RoutineRunner::drive(detail::RoutineTask& task) {
  task.running = true;
  RoutineFrame leaf = innermost(task.root);
  for (;;) {
    leaf.promise().wait = RoutineWait::Running;
    leaf.promise().until = nullptr;
    leaf.resume();
    if (task.stop_requested || !host_alive(task)) break;
    if (leaf.done()) {
      RoutinePromise& finished = leaf.promise();
      RoutineFrame parent = finished.parent;
      if (!parent) {
        std::exception_ptr error = finished.error;
        task.root = {};
        task.done = true;
        leaf.destroy();
        if (error) report_error(task, error);
        break;
      }
      parent.promise().child_error = finished.error;
      parent.promise().child = {};
      leaf.destroy();
      leaf = parent;  // the awaiting frame goes on in this same pass
      continue;
    }
    // It went to sleep; if on a routine it has just awaited, that one starts now.
    RoutineFrame inner = innermost(leaf);
    if (inner != leaf && inner.promise().wait == RoutineWait::NotStarted) {
      leaf = inner;
      continue;
    }
    break;
  }
  task.running = false;
  if (!task.done && (task.stop_requested || !host_alive(task))) destroy_frames(task);
}

void RoutineRunner::request_stop(detail::RoutineTask& task) {
  if (task.done) return;
  if (task.running) {
    task.stop_requested = true;  // it is on the stack right now; drive() ends it at its next wait
    return;
  }
  destroy_frames(task);
}

void RoutineRunner::destroy_frames(detail::RoutineTask& task) {
  // Innermost first, so no frame's destruction reaches into another's (and the stack stays flat).
  RoutineFrame frame = task.root ? innermost(task.root) : RoutineFrame{};
  task.root = {};
  task.done = true;  // before the destructors of locals run: they may look at the handle
  while (frame) {
    RoutineFrame parent = frame.promise().parent;
    if (parent) parent.promise().child = {};
    frame.destroy();
    frame = parent;
  }
}

void RoutineRunner::report_error(const detail::RoutineTask& task, const std::exception_ptr& error) const {
  Log* log = world_->find_service<Log>();
  if (!log) return;
  const Component* host = task.host.get();
  const std::string where = host ? "\"" + host->game_object().name() + "\"" : "a destroyed host";
  log->exception("Routine on " + where + " ended by an exception: " + describe(error));
}

// --- free functions --------------------------------------------------------------------------

RoutineHandle start_routine(Component& host, Routine routine) {
  World* world = host.game_object().world();
  if (!world) return {};  // a template's component: nothing runs there
  return world->service<RoutineRunner>().start(host, std::move(routine));
}

void stop_routines(const Component& host) {
  World* world = host.game_object().world();
  if (!world) return;
  if (RoutineRunner* runner = world->find_service<RoutineRunner>()) runner->stop_all(host);
}

}  // namespace engine
