/*
 * Keeps children placed by comparing a snapshot of the layout's inputs with the one saved at the
 * last placing. When they differ, or a setter marked the group dirty, the derived class places the
 * children and nested groups then make their own check.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::layout_children() const {
  std::vector<GameObject*> out;
  const GameObject& self = game_object();
  out.reserve(static_cast<std::size_t>(self.child_count()));
  for (int i = 0; i < self.child_count(); ++i) {
    GameObject& c = self.child(i);
    if (!c.active_self() || c.destroy_requested() || ignores_layout(c)) continue;
    out.push_back(&c);
  }
  return out;
}

void LayoutGroup::relayout() {
  const auto children = layout_children();
  place_children(children);
  dirty_ = false;
  // Taken after placing, which may resize children; an earlier snapshot would differ at the next
  // check and cause a needless second layout.
  last_ = signature(children);
  relayout_nested(children);
}

bool LayoutGroup::refresh() {
  const auto children = layout_children();
  if (!dirty_ && signature(children) == last_) return false;
  relayout();
  return true;
}

void LayoutGroup::relayout_nested(const std::vector<GameObject*>& children) {
  for (GameObject* c : children)
    if (LayoutGroup* g = c->get_component<LayoutGroup>(); g && g->enabled()) g->refresh();
}

LayoutGroup::Signature LayoutGroup::signature(const std::vector<GameObject*>& children) const {
  Signature s;
  // The saved pointers are only compared, never followed, and their order counts, so swapping two
  // siblings triggers a layout.
  s.children.assign(children.begin(), children.end());
  const Vec2 own = transform().size();
  s.numbers = {own.x, own.y};
  for (const GameObject* c : children) {
    const Transform& t = c->transform();
    const Vec2 size = t.size();
    s.numbers.insert(s.numbers.end(), {size.x, size.y, t.pivot().x, t.pivot().y});
    add_child_inputs(*c, s.numbers);
  }
  return s;
}

void LayoutGroup::add_child_inputs(const GameObject&, std::vector<float>&) const {}

float LayoutGroup::own_size(int axis) const {
  const Vec2 s = transform().size();
  return axis == 0 ? s.x : s.y;
}

float LayoutGroup::alignment_along(int axis) const {
  const Vec2 f = alignment_fraction_from_top_left(child_alignment_);
  return axis == 0 ? f.x : f.y;
}

float LayoutGroup::start_offset(int axis, float required) const {
  // Size 10, padding 1 on each side and a block of 4 leave 4 over; centred, the block starts at 1
  // + 4 * 0.5 = 3. A block too big makes the surplus negative, so a centred one overhangs the
  // padded area equally at both ends.
  const float surplus = own_size(axis) - (required + padding_along(axis));
  return padding_start(axis) + surplus * alignment_along(axis);
}

float LayoutGroup::current_size(const GameObject& child, int axis) {
  const Vec2 s = child.transform().size();
  return axis == 0 ? s.x : s.y;
}

void LayoutGroup::set_child_along_axis(GameObject& child, int axis, float pos, float size) {
  Transform& t = child.transform();
  const float s = size >= 0 ? size : current_size(child, axis);  // read before the anchors move
  RectData& r = t.rect_data();
  if (axis == 0) {
    r.anchor_min.x = r.anchor_max.x = 0;
    r.size_delta.x = s;
    r.anchored_position.x = pos + s * r.pivot.x;
  } else {
    r.anchor_min.y = r.anchor_max.y = 1;
    r.size_delta.y = s;
    // y grows upwards from the top anchor, hence the minus signs: pos 2, size 4 and pivot 0.5 put
    // the pivot at -4 and the top edge at -2.
    r.anchored_position.y = -pos - s * (1 - r.pivot.y);
  }
}

}  // namespace engine
