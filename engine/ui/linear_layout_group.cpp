/*
 * Runs one placing routine per axis, with along_cross choosing between fitting children across the
 * line and queueing them along it. Measuring and placing both go through child_size, which turns
 * the control and expand flags into a preferred size and a flexible share, so the two agree.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine {

LinearLayoutGroup::ChildSize LinearLayoutGroup::child_size(const GameObject& child, int axis) const {
  ChildSize s{};
  if (control_[axis]) {
    s.preferred = preferred_size_of(child, axis);
    s.flexible = flexible_size_of(child, axis);
  } else {
    s.preferred = current_size(child, axis);
    s.flexible = 0;
  }
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float LinearLayoutGroup::preferred_along(const std::vector<GameObject*>& children, int axis) const {
  const float padding = padding_along(axis);
  float total = padding;
  for (const GameObject* c : children) {
    const ChildSize s = child_size(*c, axis);
    if (along_cross(axis))
      total = std::max(total, s.preferred + padding);
    else
      total += s.preferred + spacing_;
  }
  // The loop adds a gap after each child, one too many: sizes 1 and 2 with spacing 0.5 sum to 4,
  // less 0.5 is 3.5.
  if (!along_cross(axis) && !children.empty()) total -= spacing_;
  return total;
}

Vec2 LinearLayoutGroup::preferred_size() const {
  const auto children = layout_children();
  return {preferred_along(children, 0), preferred_along(children, 1)};
}

void LinearLayoutGroup::add_child_inputs(const GameObject& child, std::vector<float>& out) const {
  // A controlled child's wish can change while its current size stays the same, so the wish itself
  // has to be in the snapshot.
  for (int axis = 0; axis < 2; ++axis)
    if (control_[axis]) out.insert(out.end(), {preferred_size_of(child, axis), flexible_size_of(child, axis)});
}

void LinearLayoutGroup::place_children(const std::vector<GameObject*>& children) {
  // Width goes first: a flexible grid among the children counts its rows from its current width,
  // so its preferred height depends on it.
  place_along(children, 0);
  place_along(children, 1);
}

void LinearLayoutGroup::place_along(const std::vector<GameObject*>& children, int axis) {
  const float size = own_size(axis);
  const float align = alignment_along(axis);
  if (along_cross(axis)) {
    const float inner = size - padding_along(axis);
    for (GameObject* c : children) {
      const ChildSize s = child_size(*c, axis);
      // Padding wider than the group makes inner negative; unclamped, that would tell
      // set_child_along_axis to keep the old size.
      const float room = std::max(0.0f, s.flexible > 0 ? inner : std::min(inner, s.preferred));
      const float start = start_offset(axis, room);
      if (control_[axis])
        set_child_along_axis(*c, axis, start, room);
      else
        set_child_along_axis(*c, axis, start + (room - current_size(*c, axis)) * align);
    }
    return;
  }

  float pos = padding_start(axis);
  float total_flexible = 0;
  for (const GameObject* c : children) total_flexible += child_size(*c, axis).flexible;
  const float total_preferred = preferred_along(children, axis);
  const float surplus = size - total_preferred;
  float per_flexible = 0;
  // With no surplus, children keep their preferred sizes and run past the end rather than shrink.
  if (surplus > 0) {
    if (total_flexible == 0)
      pos = start_offset(axis, total_preferred - padding_along(axis));
    else
      per_flexible = surplus / total_flexible;
  }
  // Size 10, preferred sizes 2 and 3 and spacing 1 leave 4 over; shares 1 and 3 get 1 unit each,
  // giving slots 3 and 6, and 3 + 1 + 6 fills the 10.
  for (GameObject* c : children) {
    const ChildSize s = child_size(*c, axis);
    const float slot = s.preferred + s.flexible * per_flexible;
    if (control_[axis])
      set_child_along_axis(*c, axis, pos, slot);
    else
      set_child_along_axis(*c, axis, pos + (slot - current_size(*c, axis)) * align);
    pos += slot + spacing_;
  }
}

}  // namespace engine
