#include "src/scene/landscape_fit.h"

#include <algorithm>

#include "src/scene/ui_builders.h"

namespace wordwheel::scene {

bool LandscapeFit::IsWide(engine::Vec2 panel_size) {
  return panel_size.y > 0 && panel_size.x / panel_size.y >= kLeastAspect;
}

float LandscapeFit::FitScale(const Box& box, engine::Vec2 room_units, float max_scale) {
  float scale = max_scale;
  if (box.size.x > 0) scale = std::min(scale, room_units.x / box.size.x);
  if (box.size.y > 0) scale = std::min(scale, room_units.y / box.size.y);
  return std::max(scale, 0.0f);
}

void LandscapeFit::AddGroup(engine::GameObject& group, Box design_box, Room room, float max_scale) {
  groups_.push_back({engine::Handle<engine::GameObject>(group), design_box, room, max_scale, {}, {}});
}

void LandscapeFit::AddGroupWhenWide(std::string name, std::vector<engine::GameObject*> controls, Box design_box,
                                    Room room, float max_scale) {
  Group group{{}, design_box, room, max_scale, std::move(name), {}};
  for (engine::GameObject* control : controls) group.controls.emplace_back(*control);
  groups_.push_back(std::move(group));
}

void LandscapeFit::Gather(Group& group) {
  engine::GameObject& panel = game_object();
  int first = -1;
  for (const engine::Handle<engine::GameObject>& control : group.controls)
    if (engine::GameObject* c = control.get(); c && c->parent() == &panel) {
      first = c->sibling_index();
      break;
    }
  engine::GameObject& holder = MakeGroup(panel, std::move(group.name));
  group.name.clear();
  group.object = holder;
  if (first >= 0) holder.set_sibling_index(first);
  for (const engine::Handle<engine::GameObject>& control : group.controls)
    if (engine::GameObject* c = control.get(); c && c->parent() == &panel) c->set_parent(holder, false);
  group.controls.clear();
}

void LandscapeFit::Refit() {
  const engine::Vec2 panel = transform().size();
  fitted_size_ = panel;
  const bool wide = IsWide(panel);
  for (Group& group : groups_) {
    if (wide && !group.name.empty()) Gather(group);
    engine::GameObject* object = group.object.get();
    if (!object) continue;
    engine::Transform& t = object->transform();
    if (!wide) {
      // Upright: the group is the panel again, so its controls stand where the layout put them.
      t.stretch_to_parent();
      t.set_local_scale({1, 1, 1});
      continue;
    }
    const engine::Vec2 room_size{(group.room.max.x - group.room.min.x) * panel.x,
                                 (group.room.max.y - group.room.min.y) * panel.y};
    const float s = FitScale(group.box, room_size, group.max_scale);
    const engine::Vec2 room_centre = (group.room.min + group.room.max) * 0.5f;
    t.set_anchors(room_centre, room_centre);
    t.set_pivot({0.5f, 0.5f});
    t.set_size(kDesignPanelUnits);
    // The box's centre, s times as far from the group's origin, lands on the room's centre.
    t.set_anchored_position({-group.box.centre.x * s, -group.box.centre.y * s});
    t.set_local_scale({s, s, 1});
  }
}

void LandscapeFit::on_enable() {
  // Before the panel is first drawn, not a frame after.
  if (transform().size() != fitted_size_) Refit();
}

void LandscapeFit::late_update() {
  if (transform().size() != fitted_size_) Refit();
}

engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name) {
  return MakeStretched(parent, std::move(name));
}

void FitWholeToLandscape(engine::GameObject& panel, LandscapeFit::Box design_box, float max_scale, float margin) {
  auto has_place = [](const engine::GameObject& child) {
    const engine::Transform& t = child.transform();
    return t.has_rect() && t.rect_data().anchor_min == t.rect_data().anchor_max;
  };
  int first = -1, last = -1;
  for (int i = 0; i < panel.child_count(); ++i)
    if (has_place(panel.child(i))) {
      if (first < 0) first = i;
      last = i;
    }
  if (first < 0) return;
  std::vector<engine::GameObject*> controls;
  for (int i = first; i <= last; ++i) controls.push_back(&panel.child(i));
  auto* fit = panel.get_component<LandscapeFit>();
  if (!fit) fit = &panel.add_component<LandscapeFit>();
  fit->AddGroupWhenWide("Landscape", std::move(controls), design_box, {{0, margin}, {1, 1 - margin}}, max_scale);
  fit->Refit();
}

}  // namespace wordwheel::scene
