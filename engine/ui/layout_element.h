#pragma once
// How big an object wants to be when a layout group controls its size, and the queries layout
// code asks of any object.
//
// An object's preferred size on an axis comes from, in this order: an enabled LayoutElement that
// sets it (≥ 0); the object's own layout group (what its children need); its Text's preferred size;
// else 0 — a plain object has no wish. Flexible size (a share of the room left over) comes from a
// LayoutElement only; layout groups with force-expand give every child at least 1.
//
// A LayoutElement with ignore_layout takes its object out of its parent's layout altogether.
//
//   auto& cell = row.add_component<LayoutElement>();
//   cell.set_preferred_width(1.2f);
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1;

  bool ignore_layout() const { return ignore_layout_; }
  void set_ignore_layout(bool on) { ignore_layout_ = on; }
  float preferred_width() const { return preferred_.x; }
  void set_preferred_width(float w) { preferred_.x = w; }
  float preferred_height() const { return preferred_.y; }
  void set_preferred_height(float h) { preferred_.y = h; }
  float flexible_width() const { return flexible_.x; }
  void set_flexible_width(float w) { flexible_.x = w; }
  float flexible_height() const { return flexible_.y; }
  void set_flexible_height(float h) { flexible_.y = h; }

  // Raw values per axis (0 = x, 1 = y); kUnset when not set.
  float preferred(int axis) const { return axis == 0 ? preferred_.x : preferred_.y; }
  float flexible(int axis) const { return axis == 0 ? flexible_.x : flexible_.y; }

 private:
  bool ignore_layout_ = false;
  Vec2 preferred_{kUnset, kUnset};
  Vec2 flexible_{kUnset, kUnset};
};

// Axis 0 is x (width), 1 is y (height).
float preferred_size_of(const GameObject& object, int axis);
float flexible_size_of(const GameObject& object, int axis);
Vec2 preferred_size_of(const GameObject& object);
bool ignores_layout(const GameObject& object);

}  // namespace engine
