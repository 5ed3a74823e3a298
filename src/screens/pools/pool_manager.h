#pragma once
// PoolManager: the registry of pools by name (spawn_pool.h for what a pool does).
//
//   SpawnPool& pool = PoolManager::Create(world, "ImageRoot");   // object "ImageRootPool" at the root
//   SpawnPool* same = PoolManager::Find("ImageRoot");
//
// Pools are registered class-wide, so any code reaches them by name. The registry holds weak
// handles: a pool whose object was destroyed (its world ended, say) is no longer found, and its
// name may be created again.
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace wordwheel {

class SpawnPool;

class PoolManager {
 public:
  // The live pool called `name`, or null.
  static SpawnPool* Find(std::string_view name);
  // A new pool called `name` on a new object named name + "Pool" at the world's root; the live one
  // when a pool of that name exists already.
  static SpawnPool& Create(engine::World& world, std::string_view name);
  // Forgets the pool called `name` (its object stays as it is).
  static void Remove(std::string_view name);
  // Forgets every pool (their objects stay as they are).
  static void Clear();
};

}  // namespace wordwheel
