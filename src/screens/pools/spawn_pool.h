#pragma once
// SpawnPool: one named pool of reusable copies of scene objects (templates), so that lists which
// scroll or effects which repeat reuse objects instead of making and destroying them.
//
// A pool is a component; its object is the pool's group, under which it keeps its templates and
// the copies it makes. Pools are found by name in the registry (pool_manager.h).
//
//   SpawnPool& pool = PoolManager::Create(world, "Entries");
//   PrefabPoolSettings settings;
//   settings.limit_instances = true;
//   settings.limit_amount = 40;
//   pool.AddPrefab(entry_template, settings);       // the template's name is how it is spawned
//   GameObject* entry = pool.Spawn("Entry");         // active, under the group
//   pool.Despawn(*entry, &somewhere);                // inactive, idle, under `somewhere`
//
// Per template the pool keeps its live copies (handed out, oldest first) and its idle copies
// (taken back, reused before any new copy is made, the last one taken back first).
// - Limit: with limit_instances, at most limit_amount live copies. At the limit, limit_fifo takes
//   the oldest live copy back and hands it out again (its user loses it without notice, which is
//   what first-in-first-out means here); without limit_fifo the spawn gives none.
// - Preload: preload_amount idle copies are made when the template is added (never more than the
//   limit).
// - Culling: with cull_despawned, a pass in the pool's update, every cull_delay_sec of real time
//   (0: every frame), destroys the oldest idle copies until at most cull_above idle copies remain.
//   Live copies are never culled, so the threshold counts idle copies only.
// The template itself is deactivated when added: it only serves as the original of the copies,
// and a template's behaviour must not run beside them.
// Copies destroyed by someone else simply drop out of the pool's lists.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {

struct PrefabPoolSettings {
  bool limit_instances = false;
  int limit_amount = 100;
  bool limit_fifo = false;
  int preload_amount = 0;
  bool cull_despawned = false;
  int cull_above = 50;
  float cull_delay_sec = 60.0f;
};

class SpawnPool : public engine::Component {
 public:
  // The registry's name of the pool.
  const std::string& pool_name() const { return pool_name_; }
  void set_pool_name(std::string name) { pool_name_ = std::move(name); }
  // Where the templates and the copies live: the pool's own object.
  engine::GameObject& group() const { return game_object(); }

  // Adds `prefab` under its current name. Returns false, changing nothing, when a template of that
  // name is already in the pool. The template is deactivated and left where it is.
  bool AddPrefab(engine::GameObject& prefab, const PrefabPoolSettings& settings);
  bool HasPrefab(std::string_view name) const { return find(name) != nullptr; }
  engine::GameObject* Prefab(std::string_view name) const;

  // A live copy of the template `name`, active, under the group; none for an unknown name or at the
  // limit without first-in-first-out.
  engine::GameObject* Spawn(std::string_view name);
  // Takes a live copy back: deactivated, idle, under `parent` (the group when null). False, and
  // nothing happens, for an object that is not a live copy of this pool.
  bool Despawn(engine::GameObject& copy, engine::GameObject* parent = nullptr);
  bool IsSpawned(const engine::GameObject& copy) const;

  int live_count(std::string_view name) const;
  int idle_count(std::string_view name) const;

 protected:
  void update() override;

 private:
  struct PrefabPool {
    engine::Handle<engine::GameObject> prefab;
    std::string name;
    PrefabPoolSettings settings;
    std::deque<engine::Handle<engine::GameObject>> live;  // oldest first
    std::vector<engine::Handle<engine::GameObject>> idle;  // last taken back at the end
    int made = 0;                                          // copies made, for their names
    double last_cull_sec = 0;
  };

  PrefabPool* find(std::string_view name);
  const PrefabPool* find(std::string_view name) const;
  PrefabPool* owner_of(const engine::GameObject& copy);
  engine::GameObject& make_copy(PrefabPool& pool);
  static void drop_gone(PrefabPool& pool);
  void cull(PrefabPool& pool);

  std::string pool_name_;
  std::vector<PrefabPool> prefabs_;
};

}  // namespace wordwheel
