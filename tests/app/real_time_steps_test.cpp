// Game time against the clock, for displays of every rate and for stalls.
#include "app/real_time_steps.h"

#include <gtest/gtest.h>

#include <random>

namespace app {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Steps run over `frames` frames `interval_sec` apart, after the first frame.
long StepsOver(int frames, double interval_sec) {
  RealTimeSteps steps(kStep, 4);
  long total = steps.steps_for(0);
  for (int frame = 0; frame < frames; ++frame) total += steps.steps_for(interval_sec);
  return total;
}

TEST(RealTimeSteps, GameTimeFollowsTheClockAtEveryDisplayRate) {
  for (double fps : {30.0, 36.0, 60.0, 75.0, 120.0, 144.0}) {
    SCOPED_TRACE(fps);
    const int frames = static_cast<int>(10 * fps);  // ten seconds of frames
    EXPECT_NEAR(StepsOver(frames, 1.0 / fps) * kStep, 10.0 + kStep, 2 * kStep);
  }
}

TEST(RealTimeSteps, ASteadySixtyHertzWhoseFramesAreTimedWithJitterRunsOneStepEveryFrame) {
  // Each frame is seen up to a millisecond early or late; the display itself keeps its beat.
  RealTimeSteps steps(kStep, 4);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> noise(-0.001, 0.001);
  steps.steps_for(0);
  double seen_before = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    const double seen = frame * kStep + noise(random);
    ASSERT_EQ(steps.steps_for(seen - seen_before), 1) << frame;
    seen_before = seen;
  }
}

TEST(RealTimeSteps, AStallRunsAFewStepsAndDropsTheRestInsteadOfFastForwarding) {
  RealTimeSteps steps(kStep, 4);
  steps.steps_for(0);
  EXPECT_EQ(steps.steps_for(2.0), 4);
  EXPECT_EQ(steps.steps_for(kStep), 1);  // nothing owed from the stall
  EXPECT_EQ(steps.steps_for(-1.0), 0);   // a clock that went back owes nothing
}

}  // namespace
}  // namespace app
