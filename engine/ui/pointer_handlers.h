#pragma once
// What a component implements to hear the primary pointer. The input system hit-tests the scene
// each frame and calls these on the hit object's components, or on its parents' when the object
// itself has none (the nearest object up the tree that handles the event takes it).
//
//   down   the pointer went down over the object
//   enter  the pointer moved onto the object (also while held: a swipe enters letter after letter)
//   exit   the pointer left the object it had entered
//   up     the pointer went up; delivered to the object that took the down, wherever it is now
//   click  up over the same object that took the down
//   drag   the held pointer moved: begin on the first move after the down, then every move, end
//          when it goes up; delivered to the nearest drag handler at or above the object that
//          took the down (so a list scrolls when the press started on one of its buttons)
//
//   class Letter : public Component, public PointerDownHandler, public PointerEnterHandler { ... };
#include "engine/core/math.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEvent {
  Vec2 screen_position;        // pixels, origin top left
  Vec2 world_position;         // world units
  const Camera* camera = nullptr;
  GameObject* pressed = nullptr;  // the object that took the down, if the pointer is held
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void on_pointer_enter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void on_pointer_exit(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(const PointerEvent& event) = 0;
};

class PointerDragHandler {
 public:
  virtual ~PointerDragHandler() = default;
  virtual void on_begin_drag(const PointerEvent& event) = 0;
  virtual void on_drag(const PointerEvent& event) = 0;
  virtual void on_end_drag(const PointerEvent& event) = 0;
};

// A component that narrows where its object (and its children) can be hit. Asked on the hit
// object and every parent; the first refusal makes the object transparent to that hit.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool is_raycast_location_valid(Vec2 screen_point, const Camera& camera) const = 0;
};

}  // namespace engine
