#pragma once
// Routines: behaviour that waits across frames, written top to bottom as a C++20 coroutine.
//
//   Routine Toast::show(std::string text) {           // a member: `this` is the host
//     set_text(text);
//     co_await wait(0.8f);                            // game seconds (time_scale applies)
//     co_await fade_out();                            // another Routine: waits until it ends
//     co_await wait_until(is_idle);                   // a predicate checked once a frame
//   }
//   RoutineHandle h = start_routine(toast, toast.show("Great!"));   // runs up to the first wait now
//   h.stop();                                                       // or let the host end it
//
// What a routine can wait for (each resumes at a stage of the frame loop, see world.h):
//   wait(sec)            game seconds: world.time().time_sec has moved on by `sec` (Routines stage).
//                        At a fixed 1/60 step, wait(0.5f) awaited before frame 1 resumes in frame 30.
//   wait_realtime(sec)   real seconds (realtime_since_startup_sec), ignoring time_scale.
//   next_frame()         the Routines stage of the next frame.
//   end_of_frame()       the EndOfFrame stage of this frame, after every late_update (awaited during
//                        an EndOfFrame stage, the next frame's).
//   wait_until(pred)     the first Routines stage at which pred() is true; no wait at all when it is
//                        true already. An exception from pred ends the routine like one from its body.
//   co_await routine     another Routine, started right there; resumes when it has ended. An
//                        exception thrown inside comes out of the co_await.
// Every wait but end_of_frame lasts at least until the next frame, even wait(0) or a wait whose time
// has passed: a routine never resumes in the stage of the frame in which it went to sleep. Times are
// compared within a microsecond, so sums of float frame steps reach round figures.
//
// Lifetime rules (the frame of a coroutine outlives the statement that made it):
// 1. Parameters are copied into the frame; a pointer or reference parameter must outlive the routine.
//    A member routine holds `this`: start it on that component (it is the host), so it stops with it.
// 2. A lambda that is itself a coroutine must not capture anything: its closure is usually a
//    temporary that dies before the first resume. Pass values as parameters instead:
//      start_routine(*this, [](Panel* self, float sec) -> Routine {
//        co_await wait(sec);
//        self->close();
//      }(this, 0.5f));
// 3. Keep each co_await in a plain statement of its own. GCC 12 frees twice when a lambda with a
//    capture that has a destructor (a string, a Handle, a shared_ptr) is written inside the co_await
//    expression; name such a predicate first:
//      auto word_found = [word] { return board.has(word); };   // own statement
//      co_await wait_until(word_found);
//    Lambdas that capture only pointers, references or numbers are fine inline.
// 4. A routine ends when its host component stops being live (its object deactivated or destroyed,
//    or the component disabled: Component::lifetime_serial() changes) or when stopped from outside.
//    Its frames are then destroyed, innermost first, at the latest at the runner's next stage; the
//    host may be gone by then, so destructors of locals must not use the host (Handles are fine).
// 5. A routine that stops itself (handle.stop(), deactivating its own host) runs on to its next
//    co_await and ends there; nothing after that co_await runs.
//
// Routines only run inside a RoutineRunner (routine_runner.h); awaiting these waits from any other
// kind of coroutine does not compile. The runner resumes every frame itself (no symmetric transfer:
// that overflowed the stack on long chains with GCC 12 at low optimisation).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineRunner;
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// What a suspended routine frame waits for; the awaiters write it, the runner reads it.
enum class RoutineWait : std::uint8_t {
  NotStarted,
  Running,
  GameSeconds,
  RealSeconds,
  NextFrame,
  EndOfFrame,
  Until,
  Child,
};

// The return type of a routine. Owns the coroutine frame until it is started (start_routine) or
// awaited by another routine; an unstarted Routine destroys its frame when it dies. Move-only.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  explicit Routine(RoutineFrame frame) : frame_(frame) {}
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  explicit operator bool() const { return static_cast<bool>(frame_); }
  // Gives up the frame to a new owner (the runner or an awaiting routine).
  RoutineFrame release() { return std::exchange(frame_, {}); }

  struct Awaiter;
  Awaiter operator co_await() noexcept;

 private:
  void reset();
  RoutineFrame frame_;
};

struct RoutinePromise {
  Routine get_return_object() noexcept { return Routine(RoutineFrame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  // Suspends at the end so that the owner (runner or awaiting routine) destroys the frame.
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // Called by the awaiters: note what this frame waits for (the runner does the resuming).
  void wait_seconds(float seconds, bool realtime);
  void wait_frame(RoutineWait what);
  void wait_until(std::function<bool()> ready);

  RoutineWait wait = RoutineWait::NotStarted;
  double until_sec = 0;             // GameSeconds / RealSeconds: the time to reach
  std::int64_t since_frame = 0;     // frame_count when the wait began
  bool since_end_of_frame = false;  // the wait began during an EndOfFrame stage
  std::function<bool()> until;      // Until
  RoutineFrame child;               // Child: the frame awaited (owned by this frame's promise)
  RoutineFrame parent;              // the frame awaiting this one, if any
  std::exception_ptr error;         // thrown out of this frame's body
  std::exception_ptr child_error;   // thrown out of the child; rethrown by the co_await
  RoutineRunner* runner = nullptr;
};

// --- waits ---------------------------------------------------------------------------------

struct WaitSeconds {
  float seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineFrame frame) const { frame.promise().wait_seconds(seconds, realtime); }
  void await_resume() const noexcept {}
};

struct WaitFrame {
  RoutineWait what;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineFrame frame) const { frame.promise().wait_frame(what); }
  void await_resume() const noexcept {}
};

class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> ready) : ready_(std::move(ready)) {}
  bool await_ready() { return !ready_ || ready_(); }
  void await_suspend(RoutineFrame frame) { frame.promise().wait_until(std::move(ready_)); }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> ready_;
};

// Game seconds (scaled by time_scale). Suspends at least one frame.
inline WaitSeconds wait(float seconds) { return {seconds, false}; }
// Real seconds, the same whatever the time_scale.
inline WaitSeconds wait_realtime(float seconds) { return {seconds, true}; }
inline WaitFrame next_frame() { return {RoutineWait::NextFrame}; }
inline WaitFrame end_of_frame() { return {RoutineWait::EndOfFrame}; }
// See rule 3 above before writing a capturing lambda straight into this call.
template <class Predicate>
WaitUntil wait_until(Predicate ready) {
  return WaitUntil(std::function<bool()>(std::move(ready)));
}

// --- awaiting another routine --------------------------------------------------------------

struct Routine::Awaiter {
  RoutineFrame child;
  RoutineFrame parent = {};

  bool await_ready() const noexcept { return !child; }  // an empty Routine ends at once
  void await_suspend(RoutineFrame awaiting) noexcept {
    parent = awaiting;
    RoutinePromise& p = awaiting.promise();
    p.child = child;  // the awaiting frame owns the child from now on
    p.wait = RoutineWait::Child;
    RoutinePromise& c = child.promise();
    c.parent = awaiting;
    c.runner = p.runner;
  }
  void await_resume() {
    if (!parent) return;
    if (std::exception_ptr error = std::exchange(parent.promise().child_error, {}))
      std::rethrow_exception(error);
  }
};

inline Routine::Awaiter Routine::operator co_await() noexcept { return Awaiter{release()}; }

inline void Routine::reset() {
  if (frame_) std::exchange(frame_, {}).destroy();
}

}  // namespace engine
