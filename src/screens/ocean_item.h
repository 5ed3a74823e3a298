#pragma once
// OceanItem: a tappable item placed in a layout that invites the player to the review prompt.
// While active it shakes its rotation without end (2 s shakes of strength 10 degrees, vibrato 10,
// randomness 20, each fading out towards its end), or keeps still with reduced motion
// (AccessSettings); a tap hides it and opens OceanTip.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handlers.h"

namespace wordwheel {

class OceanItem : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr float kShakeSec = 2.0f;
  static constexpr float kStrengthDeg = 10.0f;
  static constexpr int kVibrato = 10;
  static constexpr float kRandomnessDeg = 20.0f;

  // The rotation offset of a shake at `t` (0..1 of its length), for a shake whose random turn of
  // direction is `direction_deg`: `vibrato` swings per second, fading to nothing at the end.
  static engine::Vec3 ShakeOffset(float t, float direction_deg);

  void Click();
  void on_pointer_click(const engine::PointerEvent&) override { Click(); }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void Shake();
  engine::Vec3 rest_{};
  float direction_deg_ = 0;
};

}  // namespace wordwheel
