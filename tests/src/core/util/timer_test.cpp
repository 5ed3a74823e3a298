/*
 * Checks delayed calls that wait either on a host component or on one shared object at the world's
 * root. Each test steps whole frames, 30 to half a second, and counts calls and shared objects.
 */
#include "src/core/util/timer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/routine/routine_runner.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

struct TimerHost : engine::Component {};

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() : routines_(world_) {}

  // Looks at direct children of the root and requires both the name and the component, so a second
  // shared object would raise the count.
  int shared_objects() {
    int n = 0;
    for (int i = 0; i < world_.root().child_count(); ++i) {
      const engine::GameObject& child = world_.root().child(i);
      n += child.name() == "Timer" && child.get_component<Timer>() != nullptr;
    }
    return n;
  }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world_.step(kFrameSec);
  }

  engine::World world_;
  engine::RoutineRunner routines_;
  int calls_ = 0;
};

TEST_F(TimerTest, RunsOnOneSharedObjectAndCallsAtOnceWithoutADelay) {
  Timer::DelayToDo(world_, [this] { ++calls_; }, 0.0f);
  EXPECT_EQ(calls_, 1);
  Timer::DelayToDo(world_, [this] { ++calls_; }, -1.0f);
  EXPECT_EQ(calls_, 2);
  Timer::DelayToDo(world_, std::function<void()>(), 0.2f);
  Timer::DelayToDo(world_, [this] { ++calls_; }, 0.5f);
  // The empty function's 0.2 s wait runs out within these 29 frames and must do no harm.
  steps(29);
  EXPECT_EQ(calls_, 2);
  steps(1);
  EXPECT_EQ(calls_, 3);
  EXPECT_EQ(shared_objects(), 1);
}

TEST_F(TimerTest, AHostCarriesTheWaitAndDropsItWhenItGoes) {
  TimerHost& host = world_.create("Panel").add_component<TimerHost>();
  Timer::DelayToDo(world_, &host, [this] { ++calls_; }, 0.5f);
  EXPECT_EQ(shared_objects(), 0);
  steps(10);
  // Deactivating the host is enough to drop the wait; it is not destroyed here.
  host.game_object().set_active(false);
  steps(60);
  EXPECT_EQ(calls_, 0);
}

TEST_F(TimerTest, AHostThatIsGoneFallsBackToTheSharedObject) {
  engine::Handle<engine::Component> host = &world_.create("Panel").add_component<TimerHost>();
  world_.destroy(host->game_object());
  // The handle turns null once this step has carried out the destruction, which the fallback
  // depends on.
  steps(1);
  ASSERT_FALSE(host);
  Timer::DelayToDo(world_, host, [this] { ++calls_; }, 0.5f);
  steps(30);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(shared_objects(), 1);
}

}  // namespace
}  // namespace wordwheel
