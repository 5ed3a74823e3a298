#pragma once
// FrameDriver: something that plays the game between frames as a person would (the autoplay bot).
// The frame loops (headless and windowed) ask it before every stepped frame and end the run once it
// says it is finished, with the exit code it gives.
#include <memory>

#include "app/options.h"

namespace app {

class SceneServices;

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Called before each stepped frame; may push pointer events for that frame.
  virtual void before_frame() = 0;
  virtual bool finished() const = 0;
  virtual int exit_code() const = 0;
};

// The driver the options ask for (the --autoplay bot, or the --quit-at-gate watch), or null when a
// person plays.
std::unique_ptr<FrameDriver> make_frame_driver(const AppOptions& options, SceneServices& services);

}  // namespace app
