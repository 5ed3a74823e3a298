#include "src/services/ui/rigidbody.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace wordwheel {

namespace {
// Frame lengths are floats; a sum of three 1/150 s frames must still make one step.
constexpr double kStepSlackSec = 1e-6;
}  // namespace

int PhysicsClock::steps(float dt_sec) {
  if (dt_sec > 0) pending_sec_ += dt_sec;
  int n = 0;
  while (pending_sec_ + kStepSlackSec >= kStepSec) {
    pending_sec_ -= kStepSec;
    ++n;
  }
  if (pending_sec_ < 0) pending_sec_ = 0;
  return n;
}

void Rigidbody::update() {
  const int n = clock_.steps(world().time().delta_sec);
  for (int i = 0; i < n; ++i) {
    if (use_gravity) velocity = velocity + kGravity * kPhysicsStepSec;
    if (velocity == engine::Vec3{}) continue;
    transform().set_position(transform().position() + velocity * kPhysicsStepSec);
  }
}

}  // namespace wordwheel
