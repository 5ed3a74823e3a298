#pragma once
// SizeFitter: scales a panel element by the dialog scale when it starts, and nudges the elements
// that hug the screen's edges: `specialRight` ones move right by what the scale took off
// (1 − scale) and, on the 1125 × 2436 phone, down 0.3 units below its notch; `specialLeft` ones
// only move down there. Reads ScreenHelper, which must have woken first (it sits on the canvas).
#include "engine/core/component.h"

namespace wordwheel {

class SizeFitter : public engine::Component {
 public:
  static constexpr float kNotchDropUnits = 0.3f;

  bool specialRight = false;
  bool specialLeft = false;

 protected:
  void start() override;
};

}  // namespace wordwheel
