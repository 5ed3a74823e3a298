/*
 * Lends out copies of templates by moving them between a live and an idle list per template. Spawn
 * forgets destroyed copies, makes room if the limit is reached, then wakes an idle copy or makes a
 * new one; Despawn moves a copy back and puts it to sleep. The lists hold weak handles, so they
 * are cleaned with drop_gone before their entries are dereferenced. The per-frame update trims the
 * idle lists.
 */
#include "src/screens/pools/spawn_pool.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/world.h"

namespace wordwheel {

namespace {

bool Holds(const std::deque<engine::Handle<engine::GameObject>>& list, const engine::GameObject& o) {
  return std::any_of(list.begin(), list.end(), [&o](const auto& h) { return h.get() == &o; });
}

}  // namespace

// Passes over an entry whose template is gone, so its name counts as free.
SpawnPool::PrefabPool* SpawnPool::find(std::string_view name) {
  for (auto& p : prefabs_)
    if (p.name == name && p.prefab) return &p;
  return nullptr;
}

const SpawnPool::PrefabPool* SpawnPool::find(std::string_view name) const {
  return const_cast<SpawnPool*>(this)->find(name);
}

// Searches the live lists only: an idle copy has no owner here, which is why a second Despawn of
// it returns false.
SpawnPool::PrefabPool* SpawnPool::owner_of(const engine::GameObject& copy) {
  for (auto& p : prefabs_)
    if (Holds(p.live, copy)) return &p;
  return nullptr;
}

engine::GameObject* SpawnPool::Prefab(std::string_view name) const {
  const PrefabPool* p = find(name);
  return p ? p->prefab.get() : nullptr;
}

bool SpawnPool::AddPrefab(engine::GameObject& prefab, const PrefabPoolSettings& settings) {
  if (HasPrefab(prefab.name())) return false;
  // A template whose object died leaves a dead entry behind; a new template may take its name.
  std::erase_if(prefabs_, [](const PrefabPool& p) { return !p.prefab; });
  // Done before the preload below, because make_copy relies on an inactive template.
  prefab.set_active(false);
  // The reference is taken after the erase, which can shift the elements of the vector.
  PrefabPool& pool = prefabs_.emplace_back();
  pool.prefab = &prefab;
  pool.name = prefab.name();
  pool.settings = settings;
  // Starting the clock here makes the first cull wait a full cull_delay_sec.
  pool.last_cull_sec = world().time().realtime_since_startup_sec;
  int preload = std::max(0, settings.preload_amount);
  // A preload of 5 with a limit of 3 makes three copies; a negative amount or limit counts as 0.
  if (settings.limit_instances) preload = std::min(preload, std::max(0, settings.limit_amount));
  for (int i = 0; i < preload; ++i) pool.idle.emplace_back(&make_copy(pool));
  return true;
}

engine::GameObject& SpawnPool::make_copy(PrefabPool& pool) {
  // The template is inactive, so the copy is made inactive too and wakes when it is handed out.
  engine::GameObject& copy = world().instantiate(*pool.prefab, &group());
  char number[16];
  // The first copy of "ImageRoot" is named "ImageRoot001"; after 999 the number just grows longer,
  // and the buffer holds any int.
  std::snprintf(number, sizeof number, "%03d", ++pool.made);
  copy.set_name(pool.name + number);
  return copy;
}

void SpawnPool::drop_gone(PrefabPool& pool) {
  auto gone = [](const engine::Handle<engine::GameObject>& h) { return !h || h->destroy_requested(); };
  std::erase_if(pool.live, gone);
  std::erase_if(pool.idle, gone);
}

engine::GameObject* SpawnPool::Spawn(std::string_view name) {
  PrefabPool* pool = find(name);
  if (!pool) return nullptr;
  // Destroyed copies must not count towards the limit, and the handles used below must not be
  // null.
  drop_gone(*pool);
  const PrefabPoolSettings& s = pool->settings;
  if (s.limit_instances && static_cast<int>(pool->live.size()) >= s.limit_amount) {
    // The list can be empty here when the limit is 0 or less; then there is no copy to take back.
    if (!s.limit_fifo || pool->live.empty()) return nullptr;
    engine::GameObject* oldest = pool->live.front().get();
    // Puts the copy at the end of the idle list, where the code below picks it up again. With a
    // limit of 2 and A, B live, A goes idle and comes back, leaving B, A.
    Despawn(*oldest);
  }
  engine::GameObject* copy = nullptr;
  if (!pool->idle.empty()) {
    copy = pool->idle.back().get();
    pool->idle.pop_back();
  } else {
    copy = &make_copy(*pool);
  }
  pool->live.emplace_back(copy);
  copy->set_active(true);
  return copy;
}

bool SpawnPool::Despawn(engine::GameObject& copy, engine::GameObject* parent) {
  PrefabPool* pool = owner_of(copy);
  if (!pool) return false;
  std::erase_if(pool->live, [&copy](const auto& h) { return h.get() == &copy; });
  // Added at the end, where Spawn takes from; cull removes from the front.
  pool->idle.emplace_back(&copy);
  copy.set_active(false);
  copy.set_parent(parent ? *parent : group(), false);
  return true;
}

bool SpawnPool::IsSpawned(const engine::GameObject& copy) const {
  return std::any_of(prefabs_.begin(), prefabs_.end(), [&copy](const PrefabPool& p) { return Holds(p.live, copy); });
}

int SpawnPool::live_count(std::string_view name) const {
  const PrefabPool* p = find(name);
  if (!p) return 0;
  // Destroyed copies are skipped rather than removed, as this const method cannot change the list.
  return static_cast<int>(std::count_if(p->live.begin(), p->live.end(),
                                        [](const auto& h) { return h && !h->destroy_requested(); }));
}

int SpawnPool::idle_count(std::string_view name) const {
  const PrefabPool* p = find(name);
  if (!p) return 0;
  return static_cast<int>(std::count_if(p->idle.begin(), p->idle.end(),
                                        [](const auto& h) { return h && !h->destroy_requested(); }));
}

void SpawnPool::update() {
  for (auto& pool : prefabs_) cull(pool);
}

void SpawnPool::cull(PrefabPool& pool) {
  if (!pool.settings.cull_despawned || !pool.prefab) return;
  const double now = world().time().realtime_since_startup_sec;
  if (now - pool.last_cull_sec < pool.settings.cull_delay_sec) return;
  pool.last_cull_sec = now;
  // Keeps destroyed copies out of the count below and makes front() a usable handle.
  drop_gone(pool);
  // A negative threshold counts as 0; converted directly to size_t it would become huge and
  // nothing would be culled.
  const auto keep = static_cast<std::size_t>(std::max(0, pool.settings.cull_above));
  // The oldest idle copies go first; the ones taken back last are the ones reused next.
  while (pool.idle.size() > keep) {
    // With 12 idle copies and a threshold of 9, the first three go. Each is destroyed before its
    // handle is erased, since the handle is what leads to it.
    world().destroy(*pool.idle.front());
    pool.idle.erase(pool.idle.begin());
  }
}

}  // namespace wordwheel
