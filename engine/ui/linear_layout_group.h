#pragma once
// HorizontalLayoutGroup and VerticalLayoutGroup: children in one row (left to right) or one column
// (top to bottom), `spacing` units apart, inside the padding.
//
// Along the row (x for horizontal, y for vertical):
//   - a child's size is its preferred size (layout_element.h) when the group controls that size,
//     else its current size;
//   - with force expand every child also takes an equal share (its flexible size, at least 1) of the
//     room left over; a child whose size is not controlled stays as big as it is and sits in its
//     wider slot by the child alignment;
//   - when nothing is flexible the whole row sits by the child alignment.
// Across the row: a controlled child is as tall as the room (force expand) or its preferred size,
// at most the room; it sits by the child alignment.
//
// Defaults: spacing 0, sizes not controlled, force expand on (as editors make a new group).
//
//   auto& row = obj.add_component<HorizontalLayoutGroup>();
//   row.set_spacing(0.1f);
//   row.set_child_control_width(true);
//   row.relayout();   // or wait for the next late_update
#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s) { set(spacing_, s); }
  bool child_control_width() const { return control_[0]; }
  void set_child_control_width(bool on) { set(control_[0], on); }
  bool child_control_height() const { return control_[1]; }
  void set_child_control_height(bool on) { set(control_[1], on); }
  bool child_force_expand_width() const { return expand_[0]; }
  void set_child_force_expand_width(bool on) { set(expand_[0], on); }
  bool child_force_expand_height() const { return expand_[1]; }
  void set_child_force_expand_height(bool on) { set(expand_[1], on); }
  bool is_vertical() const { return vertical_; }

  Vec2 preferred_size() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void place_children(const std::vector<GameObject*>& children) override;
  void add_child_inputs(const GameObject& child, std::vector<float>& out) const override;

 private:
  struct ChildSize {
    float preferred;
    float flexible;
  };
  template <class T>
  void set(T& field, T value) {
    field = value;
    mark_dirty();
  }
  ChildSize child_size(const GameObject& child, int axis) const;
  bool along_cross(int axis) const { return vertical_ != (axis == 1); }
  float preferred_along(const std::vector<GameObject*>& children, int axis) const;
  void place_along(const std::vector<GameObject*>& children, int axis);

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
