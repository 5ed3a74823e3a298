#pragma once
// Rigidbody: the little of a physics body the game uses — a velocity that moves the object, and
// gravity that can be switched off. There is no collision and no physics engine behind it.
//
// Physics runs in fixed steps of kPhysicsStepSec game seconds (so a paused game stops bodies too):
// each step adds gravity (when on) to the velocity, then moves the object's world position by
// velocity × step. Steps are counted in update(); a frame of 1/60 s runs zero or one step.
//
//   auto& body = point.add_component<Rigidbody>();
//   body.use_gravity = false;              // the curtain's points only follow their tweens
//   DateSetting::SetVelocityX(body, 2);    // two units a second to the right
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace wordwheel {

// Fixed physics steps of game time, counted from the frames' lengths.
class PhysicsClock {
 public:
  static constexpr float kStepSec = 0.02f;
  // How many whole steps the frame's `dt_sec` completes.
  int steps(float dt_sec);

 private:
  double pending_sec_ = 0;
};

class Rigidbody : public engine::Component {
 public:
  static constexpr float kPhysicsStepSec = PhysicsClock::kStepSec;
  static constexpr engine::Vec3 kGravity{0, -9.81f, 0};

  engine::Vec3 velocity{};  // world units per second
  bool use_gravity = true;

 protected:
  void update() override;

 private:
  PhysicsClock clock_;
};

}  // namespace wordwheel
