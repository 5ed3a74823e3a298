#pragma once
// Components: the behaviour and data attached to a GameObject.
//
// Hooks, in the order a component sees them (all optional, all run on the main thread):
//   awake()        once, the first time the object is active in the hierarchy. A component added
//                  to an inactive object waits until the object is first activated.
//   on_enable()    every time the component becomes live: enabled and object active in hierarchy.
//   start()        once, before the first update (at the start of the next frame).
//   update()       every frame while live; late_update() after all updates, tweens and routines.
//   on_disable()   every time it stops being live (including just before destruction).
//   on_destroy()   once, when destroyed at the end of the frame, if awake() ran.
//
// A component is copied with its object (World::instantiate) through its copy constructor, so keep
// members copyable and refer to other objects through Handle<T>, which the copy remaps.
#include <cstdint>
#include <memory>

#include "engine/core/handle.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  // Behaviour-level switch (an Image's `enabled`, a script's `enabled`).
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool is_live() const { return live_; }

  // Grows by one every time the component stops being live or is destroyed. A routine started
  // by this component remembers the value and ends when it changes.
  std::uint64_t lifetime_serial() const { return lifetime_serial_; }

 protected:
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend struct TreeCopier;

  // Makes a copy of this part for World::instantiate; null for parts that cannot be copied.
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool destroy_requested_ = false;
  std::uint64_t lifetime_serial_ = 0;
  std::size_t live_slot_ = 0;  // index in the world's list of live components
};

}  // namespace engine
