#pragma once
// LayoutGroup: the base of the components that place and size their object's children
// (HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup).
//
// Which children: the direct children that are active (active_self), not being destroyed and not
// marked ignore_layout, in sibling order. A placed child gets its anchors set to the top-left
// corner of the group's rectangle (its pivot is kept), so positions read from the top-left inside
// the padding.
//
// When: relayout() places the children now. Every late_update the group also checks what its
// layout depends on — its own size and settings, which children there are, their sizes and pivots,
// and the preferred sizes of children whose size it controls — and relays out when that changed.
// Moving a child (a tween, say) does not count: the child keeps its new place until the next
// change, as in editor-made UIs. A child that has a layout group of its own and got a new size is
// laid out at once, in the same frame.
//
// Units: the local units of the group's rectangle (world units under a canvas).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace engine {

class GameObject;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  friend bool operator==(const Padding&, const Padding&) = default;
};

class LayoutGroup : public Component {
 public:
  const Padding& padding() const { return padding_; }
  void set_padding(Padding p) {
    padding_ = p;
    mark_dirty();
  }
  Alignment child_alignment() const { return child_alignment_; }
  void set_child_alignment(Alignment a) {
    child_alignment_ = a;
    mark_dirty();
  }

  // Places the children now.
  void relayout();
  // Relays out only when something the layout depends on changed since the last one.
  // Returns whether it did.
  bool refresh();
  void mark_dirty() { dirty_ = true; }

  // What the children need: padding, sizes and spacing (local units).
  virtual Vec2 preferred_size() const = 0;

  // The children this group places, in order.
  std::vector<GameObject*> layout_children() const;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other)
      : Component(other), padding_(other.padding_), child_alignment_(other.child_alignment_) {}

  void late_update() override { refresh(); }

  virtual void place_children(const std::vector<GameObject*>& children) = 0;
  // Extra inputs of one child the layout depends on (preferred sizes of controlled axes).
  virtual void add_child_inputs(const GameObject& child, std::vector<float>& out) const;

  // Helpers for the placing code. Axis 0 is x, 1 is y; positions run from the left and the top.
  float own_size(int axis) const;
  float padding_along(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
  float padding_start(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
  float alignment_along(int axis) const;
  // Where a block of `required` units (padding not included) starts so that it sits by the alignment.
  float start_offset(int axis, float required) const;
  // Puts `child` `pos` units from the group's left (axis 0) or top (axis 1) edge; with size >= 0
  // also sets its size on that axis, otherwise keeps it.
  static void set_child_along_axis(GameObject& child, int axis, float pos, float size = -1);
  static float current_size(const GameObject& child, int axis);

 private:
  struct Signature {
    std::vector<const GameObject*> children;
    std::vector<float> numbers;
    friend bool operator==(const Signature&, const Signature&) = default;
  };
  Signature signature(const std::vector<GameObject*>& children) const;
  void relayout_nested(const std::vector<GameObject*>& children);

  Padding padding_;
  Alignment child_alignment_ = Alignment::UpperLeft;
  bool dirty_ = true;
  Signature last_;
};

}  // namespace engine
