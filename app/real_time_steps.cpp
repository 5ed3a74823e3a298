/*
 * Banks real time in owed_sec_ and pays it out in whole steps, carrying the remainder to the next
 * frame.
 */
#include "app/real_time_steps.h"

#include <algorithm>
#include <cmath>

namespace app {

int RealTimeSteps::steps_for(double elapsed_sec) {
  if (first_) {
    first_ = false;
    return 1;
  }
  owed_sec_ += std::max(0.0, elapsed_sec);
  // With 0.95 steps owed, floor(1.05) runs one and leaves -0.05 owed.
  const int due = static_cast<int>(std::floor(owed_sec_ / step_sec_ + kJitterSteps));
  if (due > max_steps_) {
    owed_sec_ = 0;
    return max_steps_;
  }
  owed_sec_ -= due * step_sec_;
  return due;
}

}  // namespace app
