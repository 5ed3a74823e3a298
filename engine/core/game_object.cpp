/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and given
 * components. Tree changes go through adopt and detach_from_parent, which pass ownership as a
 * unique_ptr and touch only links and the world pointer; callers that can change activity then run
 * refresh_activity. That function recomputes the cached active_in_hierarchy_ from the parent's
 * cached value, so a parent must be settled before its children. It hands components to
 * refresh_component, which fires the enable and disable hooks only when live_ flips.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components: a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::create_child(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  adopt(std::move(child), child_count());
  ref.refresh_activity();
  return ref;
}

void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  if (child->world_ != world_) child->set_world_recursive(world_);
  // An index out of range lands at the nearest end: with three children, 7 becomes 3 and -1
  // becomes 0.
  index = std::clamp(index, 0, child_count());
  children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::set_world_recursive(World* world) {
  world_ = world;
  for (auto& child : children_) child->set_world_recursive(world);
}

std::unique_ptr<GameObject> GameObject::detach_from_parent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership leaves the list before the erase; erasing first would destroy this object inside its
  // own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

bool GameObject::is_child_of(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

bool GameObject::set_parent(GameObject& new_parent, bool keep_world_position) {
  if (&new_parent == this || new_parent.is_child_of(*this) || !parent_) return false;
  // Read before the move, because world values depend on the parent chain that is about to change.
  const Vec3 world_pos = transform_.position();
  const Quat world_rot = transform_.rotation();
  const Vec3 world_scale = transform_.lossy_scale();
  auto self = detach_from_parent();
  new_parent.adopt(std::move(self), new_parent.child_count());
  if (keep_world_position) {
    transform_.set_position(world_pos);
    transform_.euler_ = (new_parent.transform_.rotation().inverse() * world_rot).to_euler();
    const Vec3 parent_scale = new_parent.transform_.lossy_scale();
    // World scale 6 under parent scale 2 gives local 3; a parent axis of zero gives 0 instead of a
    // division by zero.
    auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    transform_.scale_ = {d(world_scale.x, parent_scale.x), d(world_scale.y, parent_scale.y),
                         d(world_scale.z, parent_scale.z)};
  }
  refresh_activity();
  return true;
}

int GameObject::sibling_index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B, A, C.
void GameObject::set_sibling_index(int index) {
  if (!parent_) return;
  GameObject* parent = parent_;
  auto self = detach_from_parent();
  parent->adopt(std::move(self), index);
}

void GameObject::set_as_last_sibling() {
  // child_count() still includes this object, so it is one too high after the detach and adopt
  // clamps it.
  if (parent_) set_sibling_index(parent_->child_count());
}

// Takes one name per turn: "Board/Row" finds Board, then Row beneath it. The first match in
// sibling order wins without backtracking, and an empty path gives null.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::find_descendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->find_descendant(name)) return found;
  }
  return nullptr;
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_activity();
}

Component& GameObject::attach(std::unique_ptr<Component> component, Cloner cloner) {
  component->owner_ = this;
  component->cloner_ = cloner;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (active_in_hierarchy_) {
    Handle<Component> alive(ref);
    ref.awoken_ = true;
    ref.awake();
    if (alive) refresh_component(ref);
  }
  return ref;
}

void GameObject::refresh_component(Component& c) {
  const bool should_live = c.enabled_ && active_in_hierarchy_ && !c.destroy_requested_;
  if (should_live == c.live_) return;
  // Set before the hooks, so a hook that leads back here with the same state returns early instead
  // of firing twice.
  c.live_ = should_live;
  if (should_live) {
    world_->on_component_live(c);
    c.on_enable();
  } else {
    ++c.lifetime_serial_;
    world_->on_component_dead(c);
    c.on_disable();
  }
}

void GameObject::refresh_activity() {
  // Without a parent only the world's root can be active, which keeps detached templates free of
  // hooks.
  const bool parent_active = parent_ ? parent_->active_in_hierarchy_ : (world_ && this == &world_->root());
  const bool should_be_active = active_self_ && world_ && parent_active && !dying_;
  if (should_be_active == active_in_hierarchy_) return;
  active_in_hierarchy_ = should_be_active;

  // Hooks may change the tree or this object's state; walk snapshots and re-check as we go.
  std::vector<Handle<Component>> parts;
  parts.reserve(components_.size());
  for (auto& c : components_) parts.emplace_back(c.get());
  for (auto& part : parts) {
    Component* c = part.get();
    if (!c || c->owner_ != this) continue;
    // awake comes once, ahead of the first on_enable; activity is tested again because an earlier
    // hook may have switched this object off.
    if (should_be_active && active_in_hierarchy_ && !c->awoken_) {
      c->awoken_ = true;
      c->awake();
      if (!part) continue;
    }
    refresh_component(*c);
  }
  std::vector<Handle<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& child : children_) kids.emplace_back(child.get());
  for (auto& kid : kids)
    if (GameObject* k = kid.get(); k && k->parent_ == this) k->refresh_activity();
}

}  // namespace engine
