/*
 * Ties each pool key to a SpawnPool of the same name that holds one template, also under that
 * name, and keeps the root objects and limits in class-wide state. CreatePrefabPool builds the
 * objects and registers the template; PopPrefab and PushPrefab look the pool up by name on each
 * call, so creation has to come first.
 */
#include "src/screens/pools/pool_manager_utils.h"

#include "engine/core/world.h"
#include "src/screens/pools/pool_manager.h"
#include "src/screens/pools/spawn_pool.h"

namespace wordwheel {

std::string_view PoolManagerUtils::Name(PoolKey key) {
  switch (key) {
    case PoolKey::None: return "None";
    case PoolKey::SpriRoot: return "SpriRoot";
    case PoolKey::ImageRoot: return "ImageRoot";
  }
  return "None";
}

int PoolManagerUtils::Limit(PoolKey key) {
  // Uses find, not operator[], so asking for a limit adds no entry to the map.
  auto it = m_poolLimitAmount.find(key);
  return it == m_poolLimitAmount.end() ? kDefaultLimit : it->second;
}

void PoolManagerUtils::Init(engine::World& world) {
  // Pools of an earlier scene would hand out objects of that scene.
  for (const auto& entry : poolRootDic) PoolManager::Remove(entry.first);
  poolRootDic.clear();
  poolmanager = &world.create("poolmanager");
  m_poolLimitAmount[PoolKey::ImageRoot] = 10000;
}

void PoolManagerUtils::CreatePrefabPool(PoolKey key, engine::GameObject* prefab, bool /*destroy*/,
                                        int preload) {
  const int limit = Limit(key);
  const std::string name(Name(key));
  if (!prefab || !prefab->world()) return;
  engine::World& world = *prefab->world();
  if (!poolmanager) Init(world);

  SpawnPool* pool = PoolManager::Find(name);
  if (!pool) {
    pool = &PoolManager::Create(world, name);
    engine::GameObject& root = world.create(name, poolmanager.get());
    poolRootDic[name] = &root;
    pool->group().set_parent(root, false);
    pool->group().transform().reset_local();
  }
  // Returning before the template is moved leaves a second one untouched in its place.
  if (pool->HasPrefab(name)) return;

  // The editor-made template leaves its place in the layout for the pool.
  prefab->set_parent(pool->group(), false);
  prefab->transform().reset_local();
  // Must come before AddPrefab, which files the template under its current name, since PopPrefab
  // spawns by the key's name.
  prefab->set_name(name);
  PrefabPoolSettings settings;
  settings.limit_instances = true;
  settings.limit_amount = limit;
  // At a limit of 40, a 41st pop takes back the copy handed out longest ago, so a caller can lose
  // one it still holds.
  settings.limit_fifo = true;
  settings.preload_amount = preload;
  settings.cull_despawned = true;
  settings.cull_above = kCullAbove;
  settings.cull_delay_sec = 0.0f;
  pool->AddPrefab(*prefab, settings);
}

engine::GameObject* PoolManagerUtils::PopPrefab(PoolKey key) {
  const std::string_view name = Name(key);
  SpawnPool* pool = PoolManager::Find(name);
  return pool ? pool->Spawn(name) : nullptr;
}

void PoolManagerUtils::PushPrefab(PoolKey key, engine::GameObject* go) {
  const std::string_view name = Name(key);
  SpawnPool* pool = PoolManager::Find(name);
  auto root = poolRootDic.find(name);
  // The root's handle is checked as well as its entry, because the object may have been destroyed;
  // the copy then stays as it is.
  if (!pool || !go || root == poolRootDic.end() || !root->second) return;
  pool->Despawn(*go, root->second.get());
}

}  // namespace wordwheel
