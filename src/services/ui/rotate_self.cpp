#include "src/services/ui/rotate_self.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace wordwheel {

void RotateSelf::update() {
  const int steps = clock_.steps(world().time().delta_sec);
  if (steps == 0) return;
  // Rotations apply z first (engine/core/math.h), so a turn about the object's own z axis is a
  // change of its local z angle alone.
  engine::Vec3 euler = transform().local_euler_angles();
  euler.z = std::fmod(euler.z + speed * static_cast<float>(steps), 360.0f);
  transform().set_local_euler_angles(euler);
}

}  // namespace wordwheel
