#pragma once
// TimerManager: the game's named timers, run once per frame on real time.
//
// Timers are named and their state is class-wide, so any code can add or stop "RepeatCheck"
// without holding the service. One TimerManager component must be on a live object of the scene
// before the first timer is added; it runs the timers in its update() every frame and reads the
// clock from its World (FrameTime::realtime_since_startup_sec, so a paused game clock does not stop
// them). Without one, timers are kept but never run. A second TimerManager stays idle unless the
// first one is destroyed.
//
//   TimerManager::AddTimerRepeat("RepeatCheck", 1.0, {*this, [this](const TimerArgs&) { tick(); }});
//   TimerManager::AddDelayTimer("DelayGuide", 0.5, [](const TimerArgs& args) { ... }, {level_id});
//   TimerManager::Destroy("RepeatCheck");
//
// Timing. A repeating timer fires in the first frame whose time is at least its period after it
// was added or last fired, then restarts at that frame's time; a delay timer fires once in the
// first frame strictly after its delay and then destroys itself. Additions of repeating timers
// and every Destroy take effect at the start of the next frame, so destroying a timer and adding
// it again in one frame leaves the new one running; delay timers are entered at once. Timers run
// in the order their names were first added (replacing a timer keeps its place).
//
// A callback may be bound to a target object: once the target is destroyed the callback is
// skipped silently, but its timer keeps going (a repeating one still restarts).
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace wordwheel {

using TimerArgs = std::vector<std::any>;

// A timer's callback, optionally bound to a target object whose destruction silences it.
class TimerManagerHandler {
 public:
  using Callback = std::function<void(const TimerArgs& args)>;

  template <class F>
  static constexpr bool kIsCallback = !std::same_as<std::remove_cvref_t<F>, TimerManagerHandler> &&
                                      (std::invocable<F&, const TimerArgs&> || std::invocable<F&>);

  TimerManagerHandler() = default;
  // Converts from any callable taking the arguments, or taking nothing.
  template <class F>
  requires kIsCallback<F> TimerManagerHandler(F fn)
      : callback_(wrap(std::move(fn))) {}  // NOLINT: meant to convert
  template <class F>
  requires kIsCallback<F> TimerManagerHandler(engine::Object& target, F fn)
      : callback_(wrap(std::move(fn))), target_(&target), has_target_(true) {}

  explicit operator bool() const { return static_cast<bool>(callback_); }
  // True without a target, or while the target still exists.
  bool target_is_valid() const { return !has_target_ || !target_.expired(); }
  // Calls the callback when there is one and its target is valid.
  void operator()(const TimerArgs& args) const {
    if (callback_ && target_is_valid()) callback_(args);
  }

 private:
  template <class F>
  static Callback wrap(F fn) {
    if constexpr (std::invocable<F&, const TimerArgs&>) {
      return Callback(std::move(fn));
    } else {
      return [fn = std::move(fn)](const TimerArgs&) mutable { fn(); };
    }
  }

  Callback callback_;
  engine::HandleBase target_;
  bool has_target_ = false;
};

enum class TIMER_MODE { REPEAT, DELAYTIME };

class TimerManager : public engine::Component {
 public:
  // One timer. Times are real seconds since the application started.
  struct Timer {
    std::string m_Name;
    TIMER_MODE m_Mode = TIMER_MODE::REPEAT;
    double m_StartTime = 0.0;
    double m_duration = 0.0;
    TimerManagerHandler m_TimerEvent;
    TimerArgs m_Args;
  };

  // False (nothing added) for an empty name or a negative period.
  static bool AddTimerRepeat(std::string_view name, double duration_sec, TimerManagerHandler callback,
                             TimerArgs args = {});
  // False for an empty name. A negative delay calls the callback at once and adds no timer.
  static bool AddDelayTimer(std::string_view name, double delay_sec, TimerManagerHandler callback,
                            TimerArgs args = {});
  // Stops the timer at the start of the next frame. Always true.
  static bool Destroy(std::string_view name);

  // Forgets every timer and the running component: for tests and for a new World.
  static void ResetAll();

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  static double Now();
  static void Run(Timer& timer, double now);
};

}  // namespace wordwheel
