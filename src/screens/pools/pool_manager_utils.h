#pragma once
// PoolManagerUtils: the game's front end to its object pools. Pools are named by PoolKey; each key
// has a limit of live copies; a pool is made for one template on request and hands out and takes
// back copies of it. The chapter map's list takes its chapter entries from the ImageRoot pool.
//
//   PoolManagerUtils::Init(world);                                  // once, by the game-state object
//   PoolManagerUtils::CreatePrefabPool(PoolManagerUtils::PoolKey::ImageRoot, chapter_template, false, 0);
//   GameObject* entry = PoolManagerUtils::PopPrefab(PoolManagerUtils::PoolKey::ImageRoot);
//   PoolManagerUtils::PushPrefab(PoolManagerUtils::PoolKey::ImageRoot, entry);
//
// Tree: `poolmanager` (made by Init at the world's root) → one object per pool, named as its key
// ("ImageRoot", kept in poolRootDic) → the pool's group ("ImageRootPool") → the template, renamed
// to the key's name, and the copies handed out. Copies taken back wait, inactive, under the pool's
// own object.
//
// Every pool limits its live copies to the key's limit and, at the limit, takes the oldest copy
// back to hand it out again; idle copies above 9 are culled every frame.
//
// Failures are absorbed: a missing template makes no pool, a second template for a key is ignored
// (the first stays), popping from a pool that does not exist gives none, pushing to it does nothing.
// The engine has a single scene, so "surviving scene loads" is simply living as long as the world.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class World;
}

namespace wordwheel {

class PoolManagerUtils {
 public:
  enum class PoolKey { None = 0, SpriRoot = 1, ImageRoot = 2 };

  static constexpr int kDefaultLimit = 40;
  static constexpr int kCullAbove = 9;

  static inline engine::Handle<engine::GameObject> poolmanager;
  static inline std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> poolRootDic;
  static inline std::map<PoolKey, int> m_poolLimitAmount;

  // The pool's name: the key's own name ("ImageRoot").
  static std::string_view Name(PoolKey key);
  // The key's registered limit, or 40.
  static int Limit(PoolKey key);

  // Makes `poolmanager` in `world` and registers ImageRoot's limit (10000). Calling it again (a new
  // scene) starts over with a new parent and no pools.
  static void Init(engine::World& world);
  // `destroy` is kept for callers and has no effect.
  static void CreatePrefabPool(PoolKey key, engine::GameObject* prefab, bool destroy, int preload);
  static engine::GameObject* PopPrefab(PoolKey key);
  static void PushPrefab(PoolKey key, engine::GameObject* go);
};

}  // namespace wordwheel
