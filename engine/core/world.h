#pragma once
// The World: one scene, its tree of objects, the frame loop's order and the injected services.
//
// One frame (step):
//   time.advance → Input hooks → start() of new components → update() → Routines hooks →
//   Tweens hooks → late_update() → EndOfFrame hooks → deferred destroys → Commit hooks
// Modules that are not part of the core (routines, tweens, input, settings) join the loop by
// adding a hook for their stage. Drawing is not part of step(); a front end draws after it.
//
// Services: modules and the app hand their services to the world by type; components find them
// there, so a test can put a fake in their place.
//   world.provide<Settings>(settings);
//   Settings& s = world.service<Settings>();   // aborts with a clear message if missing
//   world.withdraw<Settings>(settings);        // its owner goes before the world
//
// Changing the tree from a hook is safe: objects made during update get their start() and first
// update() in the next frame; objects destroyed go at the end of the frame.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"

namespace engine {

enum class FrameStage { Input, Routines, Tweens, EndOfFrame, Commit, kCount };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects -------------------------------------------------------------------------------
  GameObject& root() { return *root_; }
  // A new active object under `parent` (the root when null).
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Takes a detached object (a template's copy, say) into the world under `parent`.
  GameObject& adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr,
                    bool keep_world_position = false);
  // A deep copy of `original` (in this world or a detached template) with all its components.
  // Handles inside the copied components that point into the original tree point to the copies.
  // The copy goes under `parent` (the root when null); with keep_world_position it keeps the
  // original's world placement, otherwise its local values.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr,
                          bool keep_world_position = false);
  GameObject& instantiate(const GameObject& original, Vec3 world_position, GameObject* parent);
  // The same copy of the part's object, handing back the copy of the part itself, so that a
  // caller who copies a template for one of its parts need not search the copy for it. Null when
  // the part is on its way out (destroy asked for): a copy leaves such parts behind.
  template <class T>
    requires std::is_base_of_v<Component, T>
  T* instantiate(const T& original_part, GameObject* parent = nullptr, bool keep_world_position = false) {
    static_assert(std::is_copy_constructible_v<T>, "instantiate copies parts through their copy constructor");
    return static_cast<T*>(instantiate_part(original_part, parent, keep_world_position));
  }

  // Deferred: the object (with its children) or the component goes at the end of the frame.
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Runs the deferred destroys now (the frame loop does this itself).
  void flush_destroys();

  // --- the frame loop ------------------------------------------------------------------------
  void step(float real_delta_sec);
  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }
  using StageHook = std::function<void()>;
  void add_stage_hook(FrameStage stage, StageHook hook);

  // --- services ------------------------------------------------------------------------------
  template <class T>
  void provide(T& service) {
    services_[std::type_index(typeid(T))] = &service;
  }
  // Takes `service` back, when it is the one provided for T (an owner that goes before the world).
  template <class T>
  void withdraw(T& service) {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end() && it->second == &service) services_.erase(it);
  }
  template <class T>
  T* find_service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& service() const {
    if (T* s = find_service<T>()) return *s;
    std::fprintf(stderr, "World: no service of type %s was provided\n", typeid(T).name());
    std::abort();
  }

  int live_component_count() const;

 private:
  friend class GameObject;
  friend class Component;

  Component* instantiate_part(const Component& original_part, GameObject* parent, bool keep_world_position);
  GameObject& instantiate_tracking(const GameObject& original, GameObject* parent, bool keep_world_position,
                                   const Component* part, Component** part_copy);
  void on_component_live(Component& c);
  void on_component_dead(Component& c);
  void run_starts();
  template <class Fn>
  void for_each_live(Fn&& fn);
  void compact_live();
  void run_hooks(FrameStage stage);
  void destroy_now(GameObject& object);
  void destroy_component_now(Component& component);
  void unlink_live(GameObject& object);

  std::unique_ptr<GameObject> root_;
  FrameTime time_;
  std::vector<Component*> live_;  // in the order they became live; null marks a removed slot
  bool live_has_holes_ = false;
  std::vector<Handle<Component>> start_queue_;
  std::vector<Handle<GameObject>> destroy_queue_;
  std::vector<Handle<Component>> component_destroy_queue_;
  std::vector<StageHook> hooks_[static_cast<int>(FrameStage::kCount)];
  std::unordered_map<std::type_index, void*> services_;
  bool tearing_down_ = false;
};

}  // namespace engine
