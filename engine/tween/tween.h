#pragma once
// Tween and Sequence: weak handles to what a Tweener runs (see tweener.h for making them).
//
// A handle names its tween by id, so keeping one is safe: once the tween has ended (completed,
// killed, or its target destroyed) the handle reads inactive and every call on it does nothing.
// Handles are valid while their Tweener lives.
//
// Settings chain and belong in the statement that makes the tween; they take effect from its next
// frame, and delay / loops set after the tween has begun have no effect:
//   tweens.scale_to(letter, 1.13f, 0.2f).ease(Ease::OutBack).delay(0.1f).on_complete([&] { ... });
//   tweens.local_move_y_to(coin, 2.0f, 0.2f).loops(-1, LoopType::Yoyo).on_step_complete(check);
//
// Loops: loops(n) plays n legs, -1 without end. Restart starts each leg from the start value again;
// Yoyo plays every second leg backwards (so loops(2, Yoyo) ends where it began). The delay comes once,
// before the first leg. Callbacks: on_update after each frame's new value, on_step_complete at the
// end of every leg, on_complete once at the very end (never for an infinite loop, never when killed
// without completing, never when the target is destroyed).
//
// From a routine: `co_await tween;` resumes in the Routines stage after the tween has ended for any
// reason (the next frame, since tweens run after routines).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_track.h"

namespace engine {

class Tweener;

enum class LoopType { Restart, Yoyo };

namespace detail {

struct SequenceStep {
  enum class Kind { Tweens, Interval, Callback } kind = Kind::Tweens;
  std::vector<std::uint64_t> tweens;  // Tweens: side by side; the step ends with the last of them
  float interval_sec = 0;             // Interval
  double elapsed_sec = 0;
  std::function<void()> callback;  // Callback
};

struct TweenState {
  std::uint64_t id = 0;
  std::unique_ptr<TweenTrack> track;  // null for a sequence
  float duration_sec = 0;
  float delay_sec = 0;
  Ease ease = Ease::Default;
  float overshoot = kDefaultOvershoot;
  std::function<float(float)> curve;  // replaces `ease` when set
  int loops = 1;                      // legs to play; -1 without end
  LoopType loop_type = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> on_update;
  std::function<void()> on_step_complete;
  std::function<void()> on_complete;

  std::int64_t created_frame = 0;
  bool touched = false;  // has been advanced at least once
  bool started = false;  // the delay is over and the start value taken
  double delay_elapsed_sec = 0;
  double leg_elapsed_sec = 0;
  int leg = 0;
  bool dead = false;                 // ended; the Tweener frees it when no pass is running
  std::uint64_t owner_sequence = 0;  // driven by that sequence instead of by the Tweener

  bool is_sequence = false;
  std::vector<SequenceStep> steps;
  std::size_t current_step = 0;
};

}  // namespace detail

class Tween {
 public:
  Tween() = default;
  Tween(Tweener* tweener, std::uint64_t id) : tweener_(tweener), id_(id) {}

  Tween& delay(float delay_sec);
  Tween& ease(Ease ease);
  // For the Back easings: how far past the end they swing (default kDefaultOvershoot).
  Tween& ease_overshoot(float overshoot);
  // A curve of its own (an editor-drawn one): t in [0, 1] to the share of the way.
  Tween& ease_curve(std::function<float(float)> curve);
  Tween& loops(int count, LoopType type = LoopType::Restart);
  // Runs on unscaled time (ignores time_scale), as panel animations do.
  Tween& unscaled(bool on = true);
  Tween& on_update(std::function<void()> fn);
  Tween& on_step_complete(std::function<void()> fn);
  Tween& on_complete(std::function<void()> fn);
  // Value tweens only: belongs to `target` (ends quietly when it goes; kill_tweens_of finds it).
  Tween& target(Object& target);

  bool is_active() const;
  bool done() const { return !is_active(); }
  // Ends it now; with `complete` it jumps to its end value and calls on_complete first.
  void kill(bool complete = false);
  std::uint64_t id() const { return id_; }
  Tweener* tweener() const { return tweener_; }

  WaitUntil operator co_await() const;

 private:
  detail::TweenState* state() const;
  Tweener* tweener_ = nullptr;
  std::uint64_t id_ = 0;
};

// Steps that run one after another: append() starts a step when everything before it has ended,
// parallel() runs with the step before it. Add the steps in the statement that makes the sequence
// (it refuses steps once it has begun), and only tweens that have not begun yet (made in the same
// statement or frame). A step tween's own delay, easing, finite loops and callbacks apply inside
// the sequence; the sequence's unscaled setting applies to all of them. A sequence ends quietly
// when the target of one of its tweens is destroyed; kill_tweens_of(t) kills a sequence that has
// a tween on t.
//   tweens.sequence()
//       .append(tweens.scale_to(img, 0.3f, 0.05f).ease(Ease::OutQuart))
//       .append(tweens.scale_to(img, 1.4f, 0.25f).ease(Ease::OutQuart))
//       .parallel(tweens.fade_to(group, 1.0f, 0.25f))
//       .append_interval(0.5f)
//       .append_callback([&] { ... });
class Sequence {
 public:
  Sequence() = default;
  Sequence(Tweener* tweener, std::uint64_t id) : tweener_(tweener), id_(id) {}

  Sequence& append(Tween step);
  Sequence& parallel(Tween step);
  Sequence& append_interval(float interval_sec);
  Sequence& append_callback(std::function<void()> fn);
  Sequence& delay(float delay_sec);
  Sequence& unscaled(bool on = true);
  Sequence& on_update(std::function<void()> fn);
  Sequence& on_complete(std::function<void()> fn);

  bool is_active() const { return as_tween().is_active(); }
  bool done() const { return !is_active(); }
  void kill(bool complete = false) { as_tween().kill(complete); }
  // The sequence as a plain tween: to keep, to append into another sequence, to await.
  Tween as_tween() const { return Tween(tweener_, id_); }
  WaitUntil operator co_await() const { return as_tween().operator co_await(); }

 private:
  Tweener* tweener_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace engine
