#pragma once
// InputSystem: the primary pointer's state for the frame, and the pointer events delivered to the
// scene's handler components (engine/ui/pointer_handlers.h).
//
// Set-up: make it with its source, attach it to the world once, and keep it alive for as long as
// the world steps (declare it before the World, or destroy the World first). attach_to adds a
// FrameStage::Input hook and provides the system as a service, so components find it with
// world.service<InputSystem>(). Attaching a second time aborts with a message.
//
//   QueuedPointerSource pointer;
//   InputSystem input(pointer);
//   input.attach_to(world);
//   input.set_screen_size_px({1080, 1920});
//
// Each frame, before any start() or update(), the hook drains the source and handles its events
// in order. For every event the pointer's position is hit-tested (raycast.h) and:
//   enter/exit  when the topmost object under the pointer changed (pressed or not, so a swipe
//               enters letter after letter): exit to the one it left, then enter to the new one.
//   down        to the topmost object under the pointer. That object, or the nearest parent that
//               handles down (else the nearest that handles click or up), becomes the pressed
//               object; enter/exit for the press position come first.
//   up          to the pressed object, wherever the pointer is now; then click as well when the
//               object under the release is the pressed object or one of its children.
// Each event goes to the nearest object, starting at the one it is about and walking up the
// parents, that has a live component handling it; every such component on that object hears it,
// in component order. Objects are remembered through weak handles: one destroyed or deactivated
// while hovered or pressed simply hears nothing more. A down that arrives while held (a lost up)
// first releases the earlier press. An up without a press is ignored.
//   drag        when the press has a drag handler at or above the object under the down (a scroll
//               view over its buttons): once the held pointer has moved more than
//               drag_threshold_px from where it went down, begin drag, then drag on every move,
//               end drag on the up, before the up itself. A press that became a drag gives no
//               click, so scrolling a list never taps the entry the finger started on. Without
//               a drag handler a slide stays a slide (the wheel's swipe hears enter and exit).
// The hit is only re-tested when an event arrives: an object that slides under a still pointer
// is entered on the pointer's next move.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/input/pointer_source.h"
#include "engine/input/pointer_state.h"
#include "engine/input/raycast.h"
#include "engine/ui/camera.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class InputSystem {
 public:
  explicit InputSystem(PointerSource& source, Camera camera = Camera{});
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void attach_to(World& world);
  World* world() const { return world_; }
  // Takes effect from the next frame; the source must outlive its use.
  void set_source(PointerSource& source) { source_ = &source; }

  // --- camera ----------------------------------------------------------------------------------
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  void set_camera(const Camera& camera) { camera_ = camera; }
  void set_screen_size_px(Vec2 size_px) { camera_.set_screen_size_px(size_px); }

  // --- this frame's pointer --------------------------------------------------------------------
  const PointerState& pointer() const { return pointer_; }
  // How far (in pixels) a held pointer moves before the press becomes a drag.
  float drag_threshold_px() const { return drag_threshold_px_; }
  void set_drag_threshold_px(float px) { drag_threshold_px_ = px < 0 ? 0 : px; }
  // The object hearing the current drag, or nullptr (no drag under way).
  GameObject* dragged() const { return dragging_ ? drag_target_.get() : nullptr; }
  Vec2 pointer_world_position() const { return camera_.screen_to_world(pointer_.screen_position_px); }
  // The object that took the current press, or nullptr (not held, or it is gone).
  GameObject* pressed() const { return pressed_.get(); }
  // The topmost object under the pointer at its last event, or nullptr.
  GameObject* hovered() const { return hovered_.get(); }

  // --- hit testing against the attached world (empty before attach_to) -----------------------
  std::vector<GameObject*> raycast_all(Vec2 screen_px) const;
  GameObject* raycast_top(Vec2 screen_px) const;

  // What the Input hook runs once a frame.
  void process_frame();

 private:
  void handle(const RawPointerEvent& event);
  void press(Vec2 screen_px);
  void release(Vec2 screen_px);
  void hover(GameObject* top, Vec2 screen_px);
  void drag_to(Vec2 screen_px);
  PointerEvent make_event(Vec2 screen_px) const;

  PointerSource* source_;
  Camera camera_;
  World* world_ = nullptr;
  PointerState pointer_;
  Handle<GameObject> pressed_;
  Handle<GameObject> hovered_;
  // The drag handler of the current press, where it went down, and whether the drag has begun.
  Handle<GameObject> drag_target_;
  Vec2 press_px_{};
  bool dragging_ = false;
  // About a millimetre on a phone; a tap's jitter stays below it.
  float drag_threshold_px_ = 10;
};

}  // namespace engine
