#pragma once
// GameObject: a named node of the scene tree with a transform and components.
//
// Ownership: a parent owns its children, an object owns its components. Objects are made through
// World::create / create_child, or as detached templates (make_template) that live outside the
// world until instantiated. Nothing is freed during a frame: World::destroy marks an object and
// the world frees it at the end of the frame, after on_disable / on_destroy have run.
//
// Activity: an object is active in the hierarchy when it and all its parents are active and it is
// in a world. Components get awake/on_enable/on_disable as that changes (see component.h).
//
//   GameObject& row = world.create("Row", board);
//   auto& img = row.add_component<Image>();
//   row.set_active(false);                  // on_disable for img, and for the children's parts
//   GameObject* star = row.find("Star");    // a direct child, or nullptr
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A detached object that is in no world: a template kept by its owner, copied with
  // World::instantiate. Its components get no hooks until a copy of it is in a world.
  static std::unique_ptr<GameObject> make_template(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
  }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  World* world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // --- hierarchy -------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  GameObject& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  GameObject& create_child(std::string name);
  // Room for `count` children in all: a parent about to be given many grows its list once.
  void reserve_children(int count) { children_.reserve(static_cast<std::size_t>(count < 0 ? 0 : count)); }
  // Moves this object under `new_parent` (last sibling). With keep_world_position the world
  // position, rotation and scale stay as they were; without it the local values stay. Moving an
  // object under itself or its descendants is refused (returns false).
  bool set_parent(GameObject& new_parent, bool keep_world_position = true);
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  bool is_child_of(const GameObject& ancestor) const;

  // Direct child by name, or a path of names separated by '/' ("Board/Row").
  GameObject* find(std::string_view path) const;
  // First descendant (depth first, in sibling order) with this name.
  GameObject* find_descendant(std::string_view name) const;

  // --- activity --------------------------------------------------------------------------
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  bool destroy_requested() const { return destroy_requested_; }

  // --- components ------------------------------------------------------------------------
  template <class T, class... Args>
  T& add_component(Args&&... args);
  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  // Searches this object and its descendants (only active ones unless include_inactive).
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  template <class T>
  T* get_component_in_parent() const;
  int component_count() const { return static_cast<int>(components_.size()); }
  Component& component(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend struct TreeCopier;
  using Cloner = Component::Cloner;

  Component& attach(std::unique_ptr<Component> component, Cloner cloner);
  void refresh_activity();
  void refresh_component(Component& c);
  std::unique_ptr<GameObject> detach_from_parent();
  void adopt(std::unique_ptr<GameObject> child, int index);
  void set_world_recursive(World* world);
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

  std::string name_;
  World* world_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_requested_ = false;
  bool dying_ = false;  // being destroyed right now: counts as inactive
};

// --- templates ------------------------------------------------------------------------------

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "add_component needs a Component");
  Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloner = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), cloner));
}

template <class T>
T* GameObject::get_component() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_requested_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_requested_) out.push_back(t);
  return out;
}

template <class T>
void GameObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_requested_) {
      out.push_back(t);
      if (first_only) return;
    }
  }
  for (const auto& child : children_) {
    child->collect_in_children(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  std::vector<T*> out;
  collect_in_children(out, include_inactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  collect_in_children(out, include_inactive, false);
  return out;
}

template <class T>
T* GameObject::get_component_in_parent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->get_component<T>()) return t;
  return nullptr;
}

}  // namespace engine
