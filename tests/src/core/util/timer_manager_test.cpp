/*
 * Drives named timers through their static calls and a component in a small world, one fixed frame
 * at a time. The timers belong to static state rather than to the component, so the fixture resets
 * them around each test. Callbacks log their name and the real time of the call, and the tests
 * compare that log with the expected periods, order and counts. A timer fires during a world step,
 * except for a delay below zero, which runs inside the call that adds it.
 */
#include "src/core/util/timer_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TimerManagerTest : public ::testing::Test {
 protected:
  TimerManagerTest() {
    TimerManager::ResetAll();
    world_.create("TimerManager").add_component<TimerManager>();
  }
  // The callbacks point into this fixture and into locals of the test, so the static timers are
  // reset before a following test steps its own world.
  ~TimerManagerTest() override { TimerManager::ResetAll(); }

  double now() const { return world_.time().realtime_since_startup_sec; }
  void step() { world_.step(kFrameSec); }
  // Stops at the first frame at or past the given time, so it can overshoot by part of a frame.
  // Reading real time lets it finish even with the game clock paused.
  void run_until(double t_sec) {
    while (now() < t_sec) step();
  }
  // A callback that records the real time of each call under `name`.
  TimerManagerHandler record(std::string name) {
    return [this, name](const TimerArgs&) { fired_.push_back({name, now()}); };
  }
  std::vector<std::string> names_fired() const {
    std::vector<std::string> names;
    for (const auto& f : fired_) names.push_back(f.name);
    return names;
  }
  std::vector<double> times_of(const std::string& name) const {
    std::vector<double> times;
    for (const auto& f : fired_)
      if (f.name == name) times.push_back(f.at_sec);
    return times;
  }

  struct Firing {
    std::string name;
    double at_sec;
  };
  engine::World world_;
  std::vector<Firing> fired_;
};

TEST_F(TimerManagerTest, ARepeatingTimerFiresAfterEachPeriodUntilDestroyed) {
  ASSERT_TRUE(TimerManager::AddTimerRepeat("kept", 5.0, record("kept")));
  ASSERT_TRUE(TimerManager::AddTimerRepeat("stopped", 5.0, record("stopped")));
  run_until(7.0);
  TimerManager::Destroy("stopped");
  run_until(16.0);

  const std::vector<double> stopped = times_of("stopped");
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_GE(stopped[0], 5.0);
  EXPECT_LT(stopped[0], 5.0 + 1.5 * kFrameSec);

  // Each firing restarts the period at that frame, so later firings drift by at most a frame.
  const std::vector<double> kept = times_of("kept");
  ASSERT_EQ(kept.size(), 3u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_GE(kept[i], 5.0 * static_cast<double>(i + 1));
    // The allowance grows by a frame per firing: the first must come before 5 s plus two frames,
    // the third before 15 s plus four.
    EXPECT_LT(kept[i], 5.0 * static_cast<double>(i + 1) + static_cast<double>(i + 2) * kFrameSec);
  }
}

TEST_F(TimerManagerTest, TimersRunOnRealTimeWhileTheGameClockIsPaused) {
  world_.time().time_scale = 0.0f;
  TimerManager::AddDelayTimer("waitShowOcean", 1.0, record("delay"));
  TimerManager::AddTimerRepeat("RepeatCheck", 1.0, record("repeat"));
  run_until(1.1);
  EXPECT_THAT(names_fired(), UnorderedElementsAre("delay", "repeat"));
}

TEST_F(TimerManagerTest, ADelayTimerFiresOnceAfterItsDelayWithItsArguments) {
  std::vector<std::string> got;
  // The argument is wrapped as a std::string because any_cast needs the exact type; a bare literal
  // would be held as a const char* and the cast would throw.
  ASSERT_TRUE(TimerManager::AddDelayTimer(
      "DelayGuide", 0.5,
      [&](const TimerArgs& args) { got.push_back(std::any_cast<std::string>(args.at(0))); },
      {std::string("1_3")}));
  run_until(0.45);
  EXPECT_THAT(got, IsEmpty());
  run_until(3.0);
  EXPECT_THAT(got, ElementsAre("1_3"));
}

TEST_F(TimerManagerTest, BadNamesAndDurationsAreRefusedAndANegativeDelayFiresAtOnce) {
  EXPECT_FALSE(TimerManager::AddTimerRepeat("", 1.0, record("empty repeat")));
  EXPECT_FALSE(TimerManager::AddTimerRepeat("negative", -0.1, record("negative repeat")));
  EXPECT_FALSE(TimerManager::AddDelayTimer("", 1.0, record("empty delay")));
  // An empty name is refused even with a negative delay, so the name is checked before the
  // immediate call.
  EXPECT_FALSE(TimerManager::AddDelayTimer("", -1.0, record("empty negative delay")));

  int args_seen = 0;
  EXPECT_TRUE(TimerManager::AddDelayTimer(
      "now", -1.0, [&](const TimerArgs& args) { args_seen = std::any_cast<int>(args.at(0)); }, {42}));
  EXPECT_EQ(args_seen, 42);  // before any frame
  EXPECT_TRUE(TimerManager::AddDelayTimer("now without callback", -1.0, TimerManagerHandler()));

  // Cleared so that a second call would show: the immediate timer must leave nothing behind to
  // fire later.
  args_seen = 0;
  run_until(3.0);
  EXPECT_EQ(args_seen, 0);
  EXPECT_THAT(fired_, IsEmpty());
}

TEST_F(TimerManagerTest, DestroyAndAddAgainInOneFrameLeavesTheNewTimerRunning) {
  TimerManager::AddTimerRepeat("RepeatCheck", 1.0, record("old repeat"));
  TimerManager::AddDelayTimer("DelayGuide", 1.0, record("old delay"));
  step();
  TimerManager::Destroy("RepeatCheck");
  TimerManager::AddTimerRepeat("RepeatCheck", 1.0, record("new repeat"));
  TimerManager::Destroy("DelayGuide");
  TimerManager::AddDelayTimer("DelayGuide", 1.0, record("new delay"));
  // The new timers count from the end of the first frame and are due just after 1 s. Stopping at
  // 1.5 s leaves room for one firing each.
  run_until(1.5);
  EXPECT_THAT(names_fired(), UnorderedElementsAre("new repeat", "new delay"));

  // Added and destroyed within one frame: it never runs.
  fired_.clear();
  // A zero period fires on each step, so a timer that survived its removal would show up at once.
  TimerManager::AddTimerRepeat("brief", 0.0, record("brief"));
  TimerManager::Destroy("brief");
  run_until(2.0);
  EXPECT_THAT(times_of("brief"), IsEmpty());
}

TEST_F(TimerManagerTest, ATimerThatDestroysItselfFiresOnce) {
  int ticks = 0;
  // The timer is removed while its own callback is running. Had it stayed, five seconds would give
  // several ticks.
  TimerManager::AddTimerRepeat("RepeatCheck", 1.0, [&] {
    ++ticks;
    TimerManager::Destroy("RepeatCheck");
  });
  run_until(5.0);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerManagerTest, TimersRunInTheOrderTheirNamesWereFirstAdded) {
  // The names are added out of alphabetical order, so a container sorted by name would fail here.
  TimerManager::AddTimerRepeat("b", 0.0, record("b"));
  TimerManager::AddTimerRepeat("a", 0.0, record("a"));
  TimerManager::AddTimerRepeat("c", 0.0, record("c"));
  step();
  EXPECT_THAT(names_fired(), ElementsAre("b", "a", "c"));

  // Replacing keeps the place; removing and adding in a later frame goes to the end.
  fired_.clear();
  TimerManager::AddTimerRepeat("b", 0.0, record("b2"));
  TimerManager::Destroy("a");
  // This step separates the removal of "a" from its return. Its old place is gone by then, so it
  // comes back behind "c", while the replaced "b" still leads.
  step();
  TimerManager::AddTimerRepeat("a", 0.0, record("a2"));
  fired_.clear();
  step();
  EXPECT_THAT(names_fired(), ElementsAre("b2", "c", "a2"));
}

TEST_F(TimerManagerTest, ACallbackWhoseTargetIsDestroyedIsSkippedWhileItsTimerGoesOn) {
  engine::GameObject& target = world_.create("Home");
  int target_ticks = 0;
  // The handler is tied to the target object. Destroying the target silences the callback without
  // removing the timer or raising an error.
  TimerManager::AddTimerRepeat("RepeatCheck", 0.25, {target, [&] { ++target_ticks; }});
  TimerManager::AddTimerRepeat("free", 0.25, record("free"));
  run_until(0.6);
  EXPECT_EQ(target_ticks, 2);

  world_.destroy(target);
  run_until(2.1);
  EXPECT_EQ(target_ticks, 2);
  // Eight periods of 0.25 s end at 2.0 s; the extra tenth absorbs the frame drift.
  EXPECT_EQ(times_of("free").size(), 8u);
}

TEST_F(TimerManagerTest, ASecondTimerManagerTakesOverOnlyWhenTheFirstIsGone) {
  engine::GameObject& first = *world_.root().find("TimerManager");
  world_.create("Spare").add_component<TimerManager>();
  int ticks = 0;
  TimerManager::AddTimerRepeat("tick", 0.0, [&] { ++ticks; });
  step();
  step();
  EXPECT_EQ(ticks, 2);  // once per frame, not once per component

  world_.destroy(first);
  step();  // the first one still runs in the frame it is destroyed in
  step();
  step();
  // Three more steps give three more ticks: the handover neither skips a frame nor runs one twice.
  EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace wordwheel
