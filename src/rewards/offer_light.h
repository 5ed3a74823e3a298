#pragma once
// The rays behind an offer's prize turn clockwise at `degrees_per_sec`, in unscaled time, so they
// keep turning while a dialog holds the game. An empty handle does nothing.
#include "engine/core/game_object.h"

namespace wordwheel {

inline void TurnOfferLight(engine::GameObject* light, float degrees_per_sec, float dt_sec) {
  if (!light) return;
  engine::Vec3 euler = light->transform().local_euler_angles();
  euler.z -= degrees_per_sec * dt_sec;
  if (euler.z <= -360.0f) euler.z += 360.0f;
  light->transform().set_local_euler_angles(euler);
}

}  // namespace wordwheel
