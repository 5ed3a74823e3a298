#pragma once
// AdRuntime: the pieces of the machine the ad policy reads — the world (for its clock, its chance
// and the scene objects that carry the banner's timers). The scene's ZunAD binds it when it is
// created and unbinds when it goes; unbound, the time is 0, chance comes from a fixed-seed source
// and no timer can be made (a banner then stays up until it is closed).
#include <cstdint>

namespace engine {
class World;
}

namespace wordwheel {

class AdRuntime {
 public:
  static void Bind(engine::World* world) { world_ = world; }
  static engine::World* World() { return world_; }

  // Whole seconds from 1970-01-01 00:00 UTC to the world clock's local date and time.
  static std::int32_t Now();
  // A whole number drawn uniformly from 0 to 99.
  static int Percent();

 private:
  static inline engine::World* world_ = nullptr;
};

}  // namespace wordwheel
