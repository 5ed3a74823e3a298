#include "engine/core/world.h"

#include <algorithm>

namespace engine {
namespace {

// Copies `original` and its subtree, recording original → copy for the handle remap. The copy is
// detached and inactive in the hierarchy; components are copied through their cloners and get no
// hooks until the copy is adopted into a world.
std::unique_ptr<GameObject> clone_tree(const GameObject& original, HandleRemapScope& scope);

}  // namespace

// GameObject's privates are reached through World (a friend); this is the copying half of it.
struct TreeCopier {
  static std::unique_ptr<GameObject> copy(const GameObject& original, HandleRemapScope& scope) {
    auto copy = std::make_unique<GameObject>(original.name_);
    scope.map(&original, copy.get());
    copy->transform_.position_ = original.transform_.position_;
    copy->transform_.euler_ = original.transform_.euler_;
    copy->transform_.scale_ = original.transform_.scale_;
    copy->transform_.has_rect_ = original.transform_.has_rect_;
    copy->transform_.rect_ = original.transform_.rect_;
    copy->active_self_ = original.active_self_;
    copy->components_.reserve(original.components_.size());
    for (const auto& original_part : original.components_) {
      const Component& part = *original_part;
      if (!part.cloner_ || part.destroy_requested_) continue;  // non-copyable parts stay behind
      std::unique_ptr<Component> c = part.cloner_(part);
      scope.map(&part, c.get());
      c->owner_ = copy.get();
      c->cloner_ = part.cloner_;
      copy->components_.push_back(std::move(c));
    }
    copy->children_.reserve(original.children_.size());
    for (const auto& child : original.children_) {
      if (child->destroy_requested_) continue;
      auto c = TreeCopier::copy(*child, scope);
      c->parent_ = copy.get();
      copy->children_.push_back(std::move(c));
    }
    return copy;
  }
};

namespace {
std::unique_ptr<GameObject> clone_tree(const GameObject& original, HandleRemapScope& scope) {
  return TreeCopier::copy(original, scope);
}
}  // namespace

World::World() : root_(std::make_unique<GameObject>("Root")) {
  root_->world_ = this;
  root_->transform_.use_rect();
  root_->refresh_activity();
}

World::~World() {
  tearing_down_ = true;
  // Every object is disabled and destroyed as if destroyed at the end of a frame, children of the
  // root last to first so the later siblings (drawn on top) go first.
  while (root_->child_count() > 0) destroy_now(root_->child(root_->child_count() - 1));
  root_->dying_ = true;
  root_->refresh_activity();
  for (auto& c : root_->components_)
    if (c->awoken_) c->on_destroy();
  root_.reset();
}

GameObject& World::create(std::string name, GameObject* parent) {
  GameObject& p = parent ? *parent : *root_;
  return p.create_child(std::move(name));
}

GameObject& World::adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool keep_world_position) {
  GameObject& p = parent ? *parent : *root_;
  GameObject& ref = *object;
  // Poses are relative to the parent the object had; a detached object has none, so its local
  // values already are its world values.
  const Vec3 world_pos = ref.transform_.position_;
  p.adopt(std::move(object), p.child_count());
  if (keep_world_position && !ref.transform_.has_rect_) ref.transform_.set_position(world_pos);
  ref.refresh_activity();
  return ref;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent, bool keep_world_position) {
  return instantiate_tracking(original, parent, keep_world_position, nullptr, nullptr);
}

Component* World::instantiate_part(const Component& original_part, GameObject* parent, bool keep_world_position) {
  Component* part_copy = nullptr;
  instantiate_tracking(*original_part.owner_, parent, keep_world_position, &original_part, &part_copy);
  return part_copy;
}

GameObject& World::instantiate_tracking(const GameObject& original, GameObject* parent, bool keep_world_position,
                                        const Component* part, Component** part_copy) {
  std::unique_ptr<GameObject> copy;
  {
    HandleRemapScope scope;
    copy = clone_tree(original, scope);
    scope.remap_all();
    if (part) *part_copy = static_cast<Component*>(scope.copy_of(part));
  }
  GameObject& p = parent ? *parent : *root_;
  GameObject& ref = *copy;
  if (keep_world_position && original.world_) {
    const Vec3 pos = original.transform_.position();
    const Quat rot = original.transform_.rotation();
    const Vec3 scale = original.transform_.lossy_scale();
    p.adopt(std::move(copy), p.child_count());
    ref.transform_.set_position(pos);
    ref.transform_.euler_ = (p.transform_.rotation().inverse() * rot).to_euler();
    const Vec3 ps = p.transform_.lossy_scale();
    auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    ref.transform_.scale_ = {d(scale.x, ps.x), d(scale.y, ps.y), d(scale.z, ps.z)};
  } else {
    p.adopt(std::move(copy), p.child_count());
  }
  ref.refresh_activity();
  return ref;
}

GameObject& World::instantiate(const GameObject& original, Vec3 world_position, GameObject* parent) {
  GameObject& ref = instantiate(original, parent, false);
  ref.transform_.set_position(world_position);
  return ref;
}

void World::destroy(GameObject& object) {
  if (&object == root_.get() || object.destroy_requested_) return;
  object.destroy_requested_ = true;
  destroy_queue_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroy_requested_) return;
  component.destroy_requested_ = true;
  component_destroy_queue_.emplace_back(&component);
}

void World::flush_destroys() {
  // Destroy hooks may ask for more destroys; keep going until nothing is waiting.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    auto components = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    for (auto& h : components)
      if (Component* c = h.get()) destroy_component_now(*c);
    auto objects = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& h : objects)
      if (GameObject* o = h.get()) destroy_now(*o);
  }
}

void World::destroy_now(GameObject& object) {
  object.dying_ = true;
  // on_disable runs down the whole subtree first, then on_destroy, children before parents.
  object.refresh_activity();
  struct Local {
    static void mark_and_destroy_hooks(GameObject& o) {
      o.dying_ = true;
      for (auto& child : o.children_) mark_and_destroy_hooks(*child);
      for (auto& c : o.components_) {
        if (c->live_) {  // a child that was inactive stays so; anything still live goes dark now
          c->live_ = false;
          ++c->lifetime_serial_;
          c->on_disable();
        }
        c->destroy_requested_ = true;
        if (c->awoken_) {
          c->awoken_ = false;
          c->on_destroy();
        }
      }
    }
  };
  Local::mark_and_destroy_hooks(object);
  unlink_live(object);
  if (object.parent_) {
    auto self = object.detach_from_parent();
    self.reset();
  }
}

void World::unlink_live(GameObject& object) {
  for (auto& c : object.components_) {
    if (c->live_slot_ < live_.size() && live_[c->live_slot_] == c.get()) {
      live_[c->live_slot_] = nullptr;
      live_has_holes_ = true;
    }
  }
  for (auto& child : object.children_) unlink_live(*child);
}

void World::destroy_component_now(Component& component) {
  GameObject& owner = *component.owner_;
  if (component.live_) {
    component.live_ = false;
    ++component.lifetime_serial_;
    on_component_dead(component);
    component.on_disable();
  }
  if (component.awoken_) {
    component.awoken_ = false;
    component.on_destroy();
  }
  auto& parts = owner.components_;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].get() == &component) {
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

void World::on_component_live(Component& c) {
  c.live_slot_ = live_.size();
  live_.push_back(&c);
  if (!c.started_ && !c.start_queued_) {
    c.start_queued_ = true;
    start_queue_.emplace_back(&c);
  }
}

void World::on_component_dead(Component& c) {
  if (c.live_slot_ < live_.size() && live_[c.live_slot_] == &c) {
    live_[c.live_slot_] = nullptr;
    live_has_holes_ = true;
  }
}

void World::run_starts() {
  while (!start_queue_.empty()) {
    auto queue = std::move(start_queue_);
    start_queue_.clear();
    for (auto& h : queue) {
      Component* c = h.get();
      if (!c) continue;
      c->start_queued_ = false;
      if (c->started_) continue;
      if (!c->live_) {
        // Not live now: it starts when it next becomes live.
        continue;
      }
      c->started_ = true;
      c->start();
    }
  }
}

template <class Fn>
void World::for_each_live(Fn&& fn) {
  // Components that become live during the pass wait for the next frame (they are not started).
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) fn(*c);
  }
}

void World::compact_live() {
  if (!live_has_holes_) return;
  std::size_t out = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->live_slot_ = out;
    live_[out++] = c;
  }
  live_.resize(out);
  live_has_holes_ = false;
}

void World::add_stage_hook(FrameStage stage, StageHook hook) {
  hooks_[static_cast<int>(stage)].push_back(std::move(hook));
}

void World::run_hooks(FrameStage stage) {
  auto& hooks = hooks_[static_cast<int>(stage)];
  for (std::size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

void World::step(float real_delta_sec) {
  time_.advance(real_delta_sec);
  run_hooks(FrameStage::Input);
  run_starts();
  for_each_live([](Component& c) { c.update(); });
  run_hooks(FrameStage::Routines);
  run_hooks(FrameStage::Tweens);
  for_each_live([](Component& c) { c.late_update(); });
  run_hooks(FrameStage::EndOfFrame);
  flush_destroys();
  compact_live();
  run_hooks(FrameStage::Commit);
}

int World::live_component_count() const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

}  // namespace engine
