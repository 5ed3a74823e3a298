#pragma once
// The primary pointer as the game sees it in one frame (a finger, or the mouse's left button).
//
// The input system rewrites it at the start of every frame (FrameStage::Input), before any
// update(), so every component reads the same values for the whole frame. went_down and went_up
// are true only in the frame the press or the release arrived; both are true, with held false,
// when a tap went down and up within one frame.
//
//   const PointerState& p = world.service<InputSystem>().pointer();
//   if (p.went_up) finish_swipe(p.screen_position_px);
#include "engine/core/math.h"

namespace engine {

struct PointerState {
  bool went_down = false;
  bool held = false;
  bool went_up = false;
  Vec2 screen_position_px;  // where the pointer last was; pixels, origin top left, y down
};

}  // namespace engine
