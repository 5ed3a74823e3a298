#pragma once
// RotateSelf: spins its object about its own forward (z) axis by `speed` degrees every physics
// step (50 steps a game second, see rigidbody.h), so the spin is the same at any frame rate and
// stops with the game clock.
#include "engine/core/component.h"
#include "src/services/ui/rigidbody.h"

namespace wordwheel {

class RotateSelf : public engine::Component {
 public:
  float speed = 2;  // degrees per physics step

 protected:
  void update() override;

 private:
  PhysicsClock clock_;
};

}  // namespace wordwheel
