#pragma once
// FrameStats: how long the drawn frames took, for the line the window front end logs at quit
// (the median frame's work time and the median present time).
//
// Times are kept as a histogram of 0.02 ms steps up to 200 ms (longer frames count in the last
// step), so a session of any length takes the same few kilobytes; medians are exact to a step.
#include <algorithm>
#include <array>
#include <cstdint>

namespace app::sdl {

class FrameStats {
 public:
  // `work_ms`: stepping and drawing of one frame, without the wait for the display;
  // `present_ms`: handing the frame to the display (a copy of the window under a virtual display).
  void add(double work_ms, double present_ms) {
    work_.add(work_ms);
    present_.add(present_ms);
    ++count_;
  }
  long count() const { return count_; }
  double median_ms() const { return work_.median(count_); }
  double median_present_ms() const { return present_.median(count_); }

 private:
  struct Histogram {
    static constexpr double kStepMs = 0.02;
    static constexpr std::size_t kSteps = 10000;
    std::array<std::uint32_t, kSteps> counts{};
    void add(double ms) {
      const auto step = static_cast<std::size_t>(std::max(0.0, ms) / kStepMs);
      ++counts[std::min(step, kSteps - 1)];
    }
    double median(long total) const {
      if (total <= 0) return 0;
      long seen = 0;
      for (std::size_t i = 0; i < kSteps; ++i) {
        seen += counts[i];
        if (seen * 2 >= total) return (static_cast<double>(i) + 0.5) * kStepMs;
      }
      return kSteps * kStepMs;
    }
  };

  Histogram work_;
  Histogram present_;
  long count_ = 0;
};

}  // namespace app::sdl
