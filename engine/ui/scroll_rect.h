#pragma once
// ScrollRect: a scroll view. The content object moves under the viewport (its own object unless
// set) along the enabled axes, dragged by the pointer or set by a normalized position.
//
// Normalized position, per axis, 0..1: horizontal 0 shows the content's left edge, 1 its right
// edge; vertical 0 shows the bottom, 1 the top. Content smaller than the viewport counts as if it
// were the viewport's size, kept where its pivot holds it.
//
// Movement: Clamped keeps the content covering the viewport (checked after every drag step, every
// inertia step and every late_update); Unrestricted lets it go anywhere. After a drag, with inertia,
// the content keeps the drag's speed and slows by deceleration_rate (the share of speed left after
// one second). Drags arrive through PointerDragHandler; times are unscaled (a paused game still
// scrolls).
//
// on_value_changed fires in late_update, once per frame in which the content moved or resized,
// with the normalized position.
//
// Space: bounds are in the viewport's local space. The content is expected to be a child of the
// viewport, without rotation.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect2.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Component, public PointerDragHandler {
 public:
  GameObject* content() const { return content_.get(); }
  void set_content(GameObject* content);
  // The viewport: the object set, or the scroll view's own object.
  GameObject& viewport() const;
  void set_viewport(GameObject* viewport);

  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool on) { vertical_ = on; }
  MovementType movement_type() const { return movement_; }
  void set_movement_type(MovementType m) { movement_ = m; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool on) { inertia_ = on; }
  float deceleration_rate() const { return deceleration_rate_; }
  void set_deceleration_rate(float r) { deceleration_rate_ = std::clamp(r, 0.0f, 1.0f); }
  // Units per second, in viewport space.
  Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 v) { velocity_ = v; }
  void stop_movement() { velocity_ = {}; }
  bool is_dragging() const { return dragging_; }

  Vec2 normalized_position() const { return {horizontal_normalized_position(), vertical_normalized_position()}; }
  void set_normalized_position(Vec2 p);
  float horizontal_normalized_position() const { return normalized_on(0); }
  void set_horizontal_normalized_position(float v) { set_normalized_on(0, v); }
  float vertical_normalized_position() const { return normalized_on(1); }
  void set_vertical_normalized_position(float v) { set_normalized_on(1, v); }

  UiEvent<Vec2>& on_value_changed() { return on_value_changed_; }

  // Geometry for controls built on a scroll view (the recycling list), in viewport space.
  Rect2 view_bounds() const;
  Rect2 content_bounds() const;  // the content's real rectangle; empty at the origin without content
  void move_content(Vec2 delta);
  // With Clamped movement, moves the content back over the viewport now.
  void clamp_content();

  void on_begin_drag(const PointerEvent& event) override;
  void on_drag(const PointerEvent& event) override;
  void on_end_drag(const PointerEvent& event) override;

 protected:
  void update() override;
  void late_update() override;
  void on_disable() override;

 private:
  Rect2 scroll_bounds() const;  // content bounds grown to the viewport's size where smaller
  Vec2 clamp_offset() const;
  Vec2 pointer_in_viewport(const PointerEvent& event) const;
  float normalized_on(int axis) const;
  void set_normalized_on(int axis, float value);
  float frame_seconds() const;

  Handle<GameObject> content_;
  Handle<GameObject> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 drag_start_pointer_{};
  Vec2 drag_start_content_{};
  Vec2 previous_content_min_{};
  Vec2 previous_content_size_{};
  bool reported_once_ = false;
  UiEvent<Vec2> on_value_changed_;
};

}  // namespace engine
