#pragma once
// A small scene for the input tests: rectangles with a bare Graphic, components that write the
// pointer events they hear into a journal, and a filter that refuses by a rule.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::input_test {

// The least a drawn object is: a Graphic and nothing else.
class Box : public Graphic {};

using Journal = std::vector<std::string>;

// Hears every pointer event and writes "<object>.<event>"; keeps the last event it got.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  explicit Recorder(Journal& journal) : journal_(&journal) {}
  void on_pointer_down(const PointerEvent& e) override { note("down", e); }
  void on_pointer_enter(const PointerEvent& e) override { note("enter", e); }
  void on_pointer_exit(const PointerEvent& e) override { note("exit", e); }
  void on_pointer_up(const PointerEvent& e) override { note("up", e); }
  void on_pointer_click(const PointerEvent& e) override { note("click", e); }

  PointerEvent last;
  std::function<void(const std::string& event)> then;  // runs after noting, for tests that meddle

 private:
  void note(const char* event, const PointerEvent& e) {
    journal_->push_back(game_object().name() + "." + event);
    last = e;
    if (then) then(event);
  }
  Journal* journal_;
};

// Accepts a screen point only where `accepts` says so.
class Filter : public Component, public RaycastFilter {
 public:
  explicit Filter(std::function<bool(Vec2 screen_px)> accepts) : accepts_(std::move(accepts)) {}
  bool is_raycast_location_valid(Vec2 screen_point, const Camera& camera) const override {
    last_camera = &camera;
    return accepts_(screen_point);
  }
  mutable const Camera* last_camera = nullptr;

 private:
  std::function<bool(Vec2)> accepts_;
};

class InputScene {
 public:
  InputScene() { input.attach_to(world); }

  // A box of `size` units centred on `centre` (in the parent's rectangle space).
  GameObject& box(const std::string& name, Vec2 centre, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent);
    o.transform().set_size(size);
    o.transform().set_anchored_position(centre);
    o.add_component<Box>();
    return o;
  }
  Recorder& record(GameObject& o) { return o.add_component<Recorder>(journal); }

  // Screen pixels of a world point, through the system's camera.
  Vec2 px(Vec2 world_point) const { return input.camera().world_to_screen(world_point); }
  GameObject* top_at(Vec2 world_point) const { return input.raycast_top(px(world_point)); }
  std::vector<std::string> names_at(Vec2 world_point) const {
    std::vector<std::string> names;
    for (GameObject* o : input.raycast_all(px(world_point))) names.push_back(o->name());
    return names;
  }

  void step() { world.step(1.0f / 60); }
  Journal take() { return std::exchange(journal, {}); }

  // Declared before the world so they outlive it: the world's Input hook calls into them.
  QueuedPointerSource pointer;
  InputSystem input{pointer};
  Journal journal;
  World world;
};

}  // namespace engine::input_test
