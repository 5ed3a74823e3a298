/*
 * Maps pool names to weak handles in one static map that all callers share. Find removes an entry
 * it discovers to be dead, and Create asks Find first, so a name is taken only while its pool
 * lives.
 */
#include "src/screens/pools/pool_manager.h"

#include <map>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "src/screens/pools/spawn_pool.h"

namespace wordwheel {

namespace {

// std::less<> lets find take a string_view without building a string.
std::map<std::string, engine::Handle<SpawnPool>, std::less<>>& Registry() {
  static std::map<std::string, engine::Handle<SpawnPool>, std::less<>> pools;
  return pools;
}

}  // namespace

SpawnPool* PoolManager::Find(std::string_view name) {
  auto& pools = Registry();
  auto it = pools.find(name);
  if (it == pools.end()) return nullptr;
  SpawnPool* pool = it->second.get();
  // An object waiting to be destroyed can still be reached through its handle, so it is tested
  // separately and treated as gone.
  if (!pool || pool->game_object().destroy_requested()) {
    pools.erase(it);
    return nullptr;
  }
  return pool;
}

SpawnPool& PoolManager::Create(engine::World& world, std::string_view name) {
  if (SpawnPool* existing = Find(name)) return *existing;
  engine::GameObject& object = world.create(std::string(name) + "Pool");
  SpawnPool& pool = object.add_component<SpawnPool>();
  pool.set_pool_name(std::string(name));
  Registry()[std::string(name)] = &pool;
  return pool;
}

void PoolManager::Remove(std::string_view name) {
  auto& pools = Registry();
  if (auto it = pools.find(name); it != pools.end()) pools.erase(it);
}

void PoolManager::Clear() { Registry().clear(); }

}  // namespace wordwheel
