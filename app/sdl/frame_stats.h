#pragma once
// FrameStats: how long the drawn frames took, for the line the window front end logs at quit
// (frames per second over the run, the median frame's work time, the time to the first frame).
#include <algorithm>
#include <vector>

namespace app::sdl {

class FrameStats {
 public:
  // `work_ms`: stepping and drawing of one frame, without the wait for the display.
  // `present_ms`: handing the frame to the display (a copy of the window under a virtual display).
  void add(double work_ms, double present_ms) {
    work_ms_.push_back(work_ms);
    present_ms_.push_back(present_ms);
  }
  int count() const { return static_cast<int>(work_ms_.size()); }
  double median_ms() const { return median(work_ms_); }
  double median_present_ms() const { return median(present_ms_); }

 private:
  static double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
  }

  std::vector<double> work_ms_;
  std::vector<double> present_ms_;
};

}  // namespace app::sdl
