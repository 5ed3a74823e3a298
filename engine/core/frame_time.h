#pragma once
// Game time as the frame loop sees it. One FrameTime belongs to a World; the loop calls
// `advance` once per frame with the real seconds that passed (a fixed 1/60 in headless runs).
// Game time is scaled by `time_scale`; unscaled time and real time are not. Units: seconds.
#include <cstdint>

namespace engine {

struct FrameTime {
  float time_scale = 1.0f;
  double time_sec = 0.0;           // game time since start, scaled
  float delta_sec = 0.0f;          // game seconds of the current frame
  double unscaled_time_sec = 0.0;  // like time_sec, ignoring time_scale
  float unscaled_delta_sec = 0.0f;
  double realtime_since_startup_sec = 0.0;  // real time, also counts frames that have not run yet
  std::int64_t frame_count = 0;

  void advance(float real_delta_sec) {
    unscaled_delta_sec = real_delta_sec;
    delta_sec = real_delta_sec * time_scale;
    unscaled_time_sec += real_delta_sec;
    time_sec += delta_sec;
    realtime_since_startup_sec += real_delta_sec;
    ++frame_count;
  }
};

}  // namespace engine
