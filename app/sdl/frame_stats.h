#pragma once
// FrameStats: how long the drawn frames took, for the line the window front end logs at quit
// (frames per second over the run, the median frame's work time, the time to the first frame).
#include <algorithm>
#include <vector>

namespace app::sdl {

class FrameStats {
 public:
  // `work_ms`: stepping and drawing of one frame, without the wait for the display.
  void add(double work_ms) { work_ms_.push_back(work_ms); }
  int count() const { return static_cast<int>(work_ms_.size()); }
  double median_ms() const {
    if (work_ms_.empty()) return 0;
    std::vector<double> sorted = work_ms_;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
  }

 private:
  std::vector<double> work_ms_;
};

}  // namespace app::sdl
