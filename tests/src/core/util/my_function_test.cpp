/*
 * Checks two helpers: a delayed action run as a routine, and the conversion of a date to 32-bit
 * Unix seconds. The delay tests start the routine on a host component, then step the world by hand
 * and compare the frame in which the action set its flag. The conversion test needs no world and
 * walks a table of local times.
 */
#include "src/core/util/my_function.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

struct Host : engine::Component {};

class DelayDoTest : public ::testing::Test {
 protected:
  DelayDoTest() : routines_(world_), host_(world_.create("Panel").add_component<Host>()) {}

  // Steps until the action ran (or `max_frames` passed); returns the frame it ran in, 0 if never.
  std::int64_t frame_of_call(int max_frames) {
    // The result is the world's frame count, not the steps taken here, so frames stepped earlier
    // by the test are included.
    for (int i = 0; i < max_frames && !called_; ++i) world_.step(kFrameSec);
    return called_ ? world_.time().frame_count : 0;
  }

  engine::World world_;
  engine::RoutineRunner routines_;
  Host& host_;
  bool called_ = false;
};

TEST_F(DelayDoTest, CallsTheActionAfterTheDelayInGameSeconds) {
  engine::start_routine(host_, MyFunction::DelayDo([this] { called_ = true; }, 0.5f));
  EXPECT_EQ(frame_of_call(120), 30);
}

// At half speed a frame adds half its length to game time, so the 30 frames of the unscaled case
// become 60.
TEST_F(DelayDoTest, AScaledGameClockStretchesTheDelay) {
  world_.time().time_scale = 0.5f;
  engine::start_routine(host_, MyFunction::DelayDo([this] { called_ = true; }, 0.5f));
  EXPECT_EQ(frame_of_call(120), 60);
}

TEST_F(DelayDoTest, NoDelayStillWaitsForTheNextFrame) {
  engine::start_routine(host_, MyFunction::DelayDo([this] { called_ = true; }, 0.0f));
  EXPECT_FALSE(called_);
  EXPECT_EQ(frame_of_call(10), 1);
}

TEST_F(DelayDoTest, TheActionIsDroppedWithItsHost) {
  engine::start_routine(host_, MyFunction::DelayDo([this] { called_ = true; }, 0.5f));
  // One step gets the wait under way before the host goes. The 120 frames that follow reach far
  // beyond frame 30, when the action would have run.
  world_.step(kFrameSec);
  world_.destroy(host_.game_object());
  EXPECT_EQ(frame_of_call(120), 0);
}

TEST(ConvertDateTimeIntTest, GivesTheUnixSecondsOfTheLocalTimeCutToWholeSeconds) {
  struct Case {
    const char* local;
    int utc_offset_sec;
    double extra_sec;
    std::int32_t expected;
  };
  // 12:00 at +1 h and 06:00 at -5 h are both 11:00 UTC. Fractions are cut toward zero: -0.5 gives
  // 0 and -1.5 gives -1. Times past the 32-bit range, such as 2040, stay at the maximum.
  const Case cases[] = {
      {"2026-03-15T11:00:00", 0, 0.0, 1773572400},
      {"2026-03-15T12:00:00", 3600, 0.0, 1773572400},
      {"2026-03-15T06:00:00", -5 * 3600, 0.999, 1773572400},
      {"1970-01-01T00:00:00", 0, 0.0, 0},
      {"1969-12-31T23:59:59", 0, 0.5, 0},
      {"1969-12-31T23:59:58", 0, 0.5, -1},
      {"2038-01-19T03:14:07", 0, 0.0, std::numeric_limits<std::int32_t>::max()},
      {"2040-01-01T00:00:00", 0, 0.0, std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    const auto time = engine::DateTime::parse(c.local, c.utc_offset_sec);
    ASSERT_TRUE(time);
    EXPECT_EQ(MyFunction::ConvertDateTimeInt(time->add_seconds(c.extra_sec)), c.expected);
  }
}

}  // namespace
}  // namespace wordwheel
