/*
 * Keeps the named timers in one static state, shared by the static calls and by the single
 * component registered as runner. AddTimerRepeat and Destroy queue their work, while AddDelayTimer
 * writes straight to the live list. Once a frame the runner's update() applies the removals, then
 * the queued additions, and then walks the live list to fire what is due.
 */
#include "src/core/util/timer_manager.h"

#include <algorithm>

#include "engine/core/world.h"

namespace wordwheel {
namespace {

// A map from name to timer that walks in the order names were first put in. A handful of
// timers exist at a time, so a vector searched by name serves. Entries are shared so a callback
// that replaces or removes its own timer does not pull the entry out from under the walk.
class NamedTimers {
 public:
  using Entry = std::shared_ptr<TimerManager::Timer>;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  // The index is not checked here; update() compares it with size() first.
  const Entry& at(std::size_t index) const { return entries_[index].second; }

  // Replacing keeps the name's place.
  void put(std::string_view name, Entry entry) {
    auto it = find(name);
    if (it != entries_.end()) {
      it->second = std::move(entry);
    } else {
      entries_.emplace_back(std::string(name), std::move(entry));
    }
  }
  void erase(std::string_view name) {
    auto it = find(name);
    if (it != entries_.end()) entries_.erase(it);
  }
  void clear() { entries_.clear(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, Entry>>::iterator find(std::string_view name) {
    return std::find_if(entries_.begin(), entries_.end(), [name](const auto& e) { return e.first == name; });
  }
  std::vector<std::pair<std::string, Entry>> entries_;
};

struct TimerState {
  NamedTimers m_TimerList;
  NamedTimers m_AddTimerList;
  std::vector<std::string> m_DestroyTimerList;
  engine::Handle<TimerManager> runner;  // the component that runs the timers
};

TimerState& state() {
  static TimerState s;
  return s;
}

// Withdraws a queued removal when the name is added again. A delay timer is already in the live
// list, so a leftover name would erase it next frame; a repeating timer would lose its
// predecessor's place in the order.
void forget_destroy(std::string_view name) {
  auto& names = state().m_DestroyTimerList;
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

NamedTimers::Entry make_timer(std::string_view name, TIMER_MODE mode, double duration_sec, double now,
                              TimerManagerHandler callback, TimerArgs args) {
  auto timer = std::make_shared<TimerManager::Timer>();
  timer->m_Name = std::string(name);
  timer->m_Mode = mode;
  timer->m_StartTime = now;
  timer->m_duration = duration_sec;
  timer->m_TimerEvent = std::move(callback);
  timer->m_Args = std::move(args);
  return timer;
}

}  // namespace

bool TimerManager::AddTimerRepeat(std::string_view name, double duration_sec, TimerManagerHandler callback,
                                  TimerArgs args) {
  if (duration_sec < 0.0 || name.empty()) return false;
  state().m_AddTimerList.put(
      name, make_timer(name, TIMER_MODE::REPEAT, duration_sec, Now(), std::move(callback), std::move(args)));
  forget_destroy(name);
  return true;
}

bool TimerManager::AddDelayTimer(std::string_view name, double delay_sec, TimerManagerHandler callback,
                                 TimerArgs args) {
  if (name.empty()) return false;
  if (delay_sec >= 0.0) {
    state().m_TimerList.put(name, make_timer(name, TIMER_MODE::DELAYTIME, delay_sec, Now(),
                                             std::move(callback), std::move(args)));
    forget_destroy(name);
  } else {
    // An empty callback is harmless here, because the handler's call operator tests for one.
    callback(args);
  }
  return true;
}

bool TimerManager::Destroy(std::string_view name) {
  TimerState& s = state();
  if (std::find(s.m_DestroyTimerList.begin(), s.m_DestroyTimerList.end(), name) == s.m_DestroyTimerList.end())
    s.m_DestroyTimerList.emplace_back(name);
  // A repeating timer still waiting in the queue is dropped at once, so one added and destroyed in
  // the same frame never runs.
  s.m_AddTimerList.erase(name);
  return true;
}

void TimerManager::ResetAll() {
  TimerState& s = state();
  s.m_TimerList.clear();
  s.m_AddTimerList.clear();
  s.m_DestroyTimerList.clear();
  s.runner.reset();
}

void TimerManager::awake() {
  // The first component to awake takes the role; an expired handle counts as vacant.
  if (!state().runner) state().runner.reset(this);
}

void TimerManager::on_destroy() {
  // The destruction of an idle second manager must not unseat the one that runs the timers.
  if (state().runner.get() == this) state().runner.reset();
}

// Without a runner the clock reads 0, and a timer added then counts from 0: if a runner appears at
// 10 s, a 2 s delay is already overdue.
double TimerManager::Now() {
  const TimerManager* runner = state().runner.get();
  return runner ? runner->world().time().realtime_since_startup_sec : 0.0;
}

void TimerManager::update() {
  TimerState& s = state();
  // Fills a vacant role, which is how an idle manager takes over after the first is destroyed or
  // after ResetAll().
  if (!s.runner) s.runner.reset(this);
  if (s.runner.get() != this) return;

  for (const std::string& name : s.m_DestroyTimerList) s.m_TimerList.erase(name);
  s.m_DestroyTimerList.clear();
  if (!s.m_AddTimerList.empty()) {
    for (const auto& [name, timer] : s.m_AddTimerList) s.m_TimerList.put(name, timer);
    s.m_AddTimerList.clear();
  }
  if (s.m_TimerList.empty()) return;

  // Callbacks may add and destroy timers; the walk covers the names there were when it began.
  const double now = Now();
  const std::size_t count = s.m_TimerList.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A callback can call ResetAll() and empty the list during the walk, so the size is tested
    // again on each step.
    if (s.m_TimerList.empty() || i >= s.m_TimerList.size()) break;
    const NamedTimers::Entry timer = s.m_TimerList.at(i);
    if (!timer) break;
    Run(*timer, now);
  }
}

void TimerManager::Run(Timer& timer, double now) {
  const double elapsed_sec = now - timer.m_StartTime;
  switch (timer.m_Mode) {
    case TIMER_MODE::DELAYTIME:
      // The comparison is strict: a delay of 0 added at time 5 has elapsed 0 in a frame at time 5
      // and fires in a later one.
      if (elapsed_sec > timer.m_duration) {
        timer.m_TimerEvent(timer.m_Args);
        // Destroy only queues the name, so the indexes of the walk in update() do not shift.
        Destroy(timer.m_Name);
      }
      break;
    case TIMER_MODE::REPEAT:
      // The clamp turns an overdue remainder into 0. With a period of 1, an elapsed 0.98 leaves
      // 0.02 and waits, while 1.03 gives 0 and fires.
      if (std::max(0.0, timer.m_duration - elapsed_sec) <= 0.0) {
        timer.m_TimerEvent(timer.m_Args);
        // Restarting from this frame's time means lateness is not made up: a 1 s timer that fires
        // at 1.03 is next due at 2.03.
        timer.m_StartTime = now;
      }
      break;
  }
}

}  // namespace wordwheel
