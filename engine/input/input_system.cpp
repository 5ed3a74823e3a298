#include "engine/input/input_system.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// An object on its way out (it or a parent was destroyed this frame) hears nothing more.
bool is_leaving(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->destroy_requested()) return true;
  return false;
}

template <class Handler>
bool handles(const GameObject& object) {
  for (Component* c : object.get_components<Component>())
    if (c->is_live() && dynamic_cast<Handler*>(c)) return true;
  return false;
}

// The nearest object from `from` up the parents with a live component implementing Handler.
template <class Handler>
GameObject* nearest_handler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if (handles<Handler>(*o)) return o;
  return nullptr;
}

// Calls every live Handler on `target`. The components are gathered first and checked again
// before each call, since a handler may add, disable or destroy components as it runs.
template <class Handler, class Call>
void deliver(GameObject* target, Call&& call) {
  if (!target || is_leaving(*target)) return;
  std::vector<Handle<Component>> receivers;
  for (Component* c : target->get_components<Component>())
    if (c->is_live() && dynamic_cast<Handler*>(c)) receivers.emplace_back(c);
  for (const Handle<Component>& h : receivers) {
    Component* c = h.get();
    if (!c || !c->is_live()) continue;
    call(*dynamic_cast<Handler*>(c));
  }
}

template <class Handler, class Call>
void deliver_nearest(GameObject* from, Call&& call) {
  if (!from || is_leaving(*from)) return;
  deliver<Handler>(nearest_handler<Handler>(from), call);
}

}  // namespace

InputSystem::InputSystem(PointerSource& source, Camera camera) : source_(&source), camera_(camera) {}

void InputSystem::attach_to(World& world) {
  if (world_) {
    std::fprintf(stderr, "InputSystem: already attached to a world; make one input system per world\n");
    std::abort();
  }
  world_ = &world;
  world.provide<InputSystem>(*this);
  world.add_stage_hook(FrameStage::Input, [this] { process_frame(); });
}

std::vector<GameObject*> InputSystem::raycast_all(Vec2 screen_px) const {
  if (!world_) return {};
  return engine::raycast_all(world_->root(), camera_, screen_px);
}

GameObject* InputSystem::raycast_top(Vec2 screen_px) const {
  if (!world_) return nullptr;
  return engine::raycast_top(world_->root(), camera_, screen_px);
}

void InputSystem::process_frame() {
  pointer_.went_down = false;
  pointer_.went_up = false;
  RawPointerEvent event;
  while (source_->poll(event)) handle(event);
}

void InputSystem::handle(const RawPointerEvent& event) {
  switch (event.action) {
    case PointerAction::Down:
      if (pointer_.held) release(event.position_px);
      press(event.position_px);
      break;
    case PointerAction::Move:
      pointer_.screen_position_px = event.position_px;
      hover(raycast_top(event.position_px), event.position_px);
      if (pointer_.held) drag_to(event.position_px);
      break;
    case PointerAction::Up:
      if (pointer_.held) release(event.position_px);
      break;
  }
}

PointerEvent InputSystem::make_event(Vec2 screen_px) const {
  PointerEvent e;
  e.screen_position = screen_px;
  e.world_position = camera_.screen_to_world(screen_px);
  e.camera = &camera_;
  e.pressed = pointer_.held ? pressed_.get() : nullptr;
  return e;
}

void InputSystem::press(Vec2 screen_px) {
  pointer_.screen_position_px = screen_px;
  pointer_.went_down = true;
  pointer_.held = true;
  // Handles, not pointers, across handler calls: a handler may destroy what we hold.
  const Handle<GameObject> top = raycast_top(screen_px);
  hover(top.get(), screen_px);
  GameObject* taker = nearest_handler<PointerDownHandler>(top.get());
  if (!taker) taker = nearest_handler<PointerClickHandler>(top.get());
  if (!taker) taker = nearest_handler<PointerUpHandler>(top.get());
  pressed_ = taker;
  drag_target_ = nearest_handler<PointerDragHandler>(top.get());
  press_px_ = screen_px;
  dragging_ = false;
  const PointerEvent e = make_event(screen_px);
  deliver<PointerDownHandler>(taker, [&](PointerDownHandler& h) { h.on_pointer_down(e); });
}

void InputSystem::drag_to(Vec2 screen_px) {
  if (!drag_target_) return;
  const PointerEvent e = make_event(screen_px);
  if (!dragging_) {
    const Vec2 moved = screen_px - press_px_;
    if (moved.x * moved.x + moved.y * moved.y <= drag_threshold_px_ * drag_threshold_px_) return;
    dragging_ = true;
    // Begun at the press position, so the first step of the drag is the whole move so far.
    PointerEvent begin = make_event(press_px_);
    deliver<PointerDragHandler>(drag_target_.get(), [&](PointerDragHandler& h) { h.on_begin_drag(begin); });
  }
  deliver<PointerDragHandler>(drag_target_.get(), [&](PointerDragHandler& h) { h.on_drag(e); });
}

void InputSystem::release(Vec2 screen_px) {
  pointer_.screen_position_px = screen_px;
  pointer_.went_up = true;
  const Handle<GameObject> top = raycast_top(screen_px);
  hover(top.get(), screen_px);
  const Handle<GameObject> taker = pressed_;
  const PointerEvent e = make_event(screen_px);
  // A release away from the last move still counts as that last step of the drag.
  if (pointer_.held) drag_to(screen_px);
  const bool was_drag = dragging_;
  const Handle<GameObject> drag_target = drag_target_;
  dragging_ = false;
  drag_target_.reset();
  // Ended before delivering, so a handler that looks sees the pointer up; the event still
  // names the object that took the down.
  pointer_.held = false;
  pressed_.reset();
  if (was_drag)
    deliver<PointerDragHandler>(drag_target.get(), [&](PointerDragHandler& h) { h.on_end_drag(e); });
  deliver_nearest<PointerUpHandler>(taker.get(), [&](PointerUpHandler& h) { h.on_pointer_up(e); });
  GameObject* over = top.get();
  GameObject* pressed = taker.get();
  if (!was_drag && over && pressed && (over == pressed || over->is_child_of(*pressed)))
    deliver_nearest<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.on_pointer_click(e); });
}

void InputSystem::hover(GameObject* top, Vec2 screen_px) {
  GameObject* previous = hovered_.get();
  if (previous == top) return;
  hovered_ = top;
  const PointerEvent e = make_event(screen_px);
  if (previous && previous->active_in_hierarchy())
    deliver_nearest<PointerExitHandler>(previous, [&](PointerExitHandler& h) { h.on_pointer_exit(e); });
  if (GameObject* entered = hovered_.get())
    deliver_nearest<PointerEnterHandler>(entered, [&](PointerEnterHandler& h) { h.on_pointer_enter(e); });
}

}  // namespace engine
