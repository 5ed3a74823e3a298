#pragma once
// The headless frame loop: fixed steps of 1/60 s, no window, until the asked game seconds have
// run or the process is interrupted (SIGINT, SIGTERM), then a clean quit (settings committed).
#include <optional>

#include "app/frame_driver.h"
#include "app/scene_services.h"

namespace app {

inline constexpr float kHeadlessStepSec = 1.0f / 60.0f;

class HeadlessLoop {
 public:
  explicit HeadlessLoop(SceneServices& services) : services_(services) {}
  // Runs `seconds` of frames (rounded to whole frames), or until interrupted when none is given.
  // With a driver, it is asked before each frame and the loop also ends once it is finished.
  // Returns the number of frames run.
  long run(std::optional<double> seconds, FrameDriver* driver = nullptr);

 private:
  SceneServices& services_;
};

}  // namespace app
