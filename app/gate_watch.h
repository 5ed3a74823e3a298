#pragma once
// GateWatch: the frame driver of --quit-at-gate. It ends the run right after the frame in which the
// home screen's start gate opened (the level data loaded, the home buttons taking taps), so a
// start-up can be timed from the process's first instruction to the first moment a player could
// press Play. It never touches the game.
#include "app/frame_driver.h"

namespace app {

class GateWatch final : public FrameDriver {
 public:
  void before_frame() override {}
  bool finished() const override;
  int exit_code() const override { return 0; }
};

}  // namespace app
