/*
 * Lays a panel's controls out for a wide screen and puts them back when the panel turns upright.
 * The layout registers groups, boards, finger targets and turn callbacks, and Refit then works
 * through them in a fixed order: callbacks, boards, groups, targets. Each step reads what the one
 * before it left, since a group's room may be a fraction of its board's new size and a target's
 * growth depends on its group's scale. The size last fitted decides whether enabling the component
 * or a late update runs Refit again.
 */
#include "src/scene/landscape_fit.h"

#include <algorithm>
#include <utility>

#include "src/scene/ui_builders.h"

namespace wordwheel::scene {

// A panel without height counts as upright, which also avoids a division by zero. The limit itself
// is wide: 16 by 12.8 units is exactly 1.25.
bool LandscapeFit::IsWide(engine::Vec2 panel_size) {
  return panel_size.y > 0 && panel_size.x / panel_size.y >= kLeastAspect;
}

LandscapeFit::Box LandscapeFit::BoxAround(const std::vector<engine::GameObject*>& controls) {
  engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const engine::GameObject* control : controls) {
    if (!control) continue;
    const engine::Transform& t = control->transform();
    // Half the size on either side of the anchored position holds for a centred pivot; the
    // control's local scale is not counted.
    const engine::Vec2 at = t.anchored_position(), half = t.size() * 0.5f;
    low = {std::min(low.x, at.x - half.x), std::min(low.y, at.y - half.y)};
    high = {std::max(high.x, at.x + half.x), std::max(high.y, at.y + half.y)};
  }
  // With no control to measure, low and high keep their inverted starting values, and the result
  // is an empty box.
  if (low.x > high.x) return {};
  return {(low + high) * 0.5f, high - low};
}

// The tighter axis decides. A 7.2 x 6.2 box in a room of 12.8 x 12.544 units could grow 1.78 times
// across and 2.02 times up, so it gets 1.78. An axis on which the box has no size sets no limit.
float LandscapeFit::FitScale(const Box& box, engine::Vec2 room_units, float max_scale) {
  float scale = max_scale;
  if (box.size.x > 0) scale = std::min(scale, room_units.x / box.size.x);
  if (box.size.y > 0) scale = std::min(scale, room_units.y / box.size.y);
  return std::max(scale, 0.0f);
}

void LandscapeFit::AddGroup(std::string name, std::vector<engine::GameObject*> controls, Box design_box, Room room,
                            float max_scale) {
  Group group{std::move(name), {}, {}, design_box, room, max_scale, {}, false};
  // Nulls go first because the sort reads every control. Sorting by sibling index makes the stored
  // order the drawing order, whatever order the caller listed; Gather and Scatter depend on it.
  controls.erase(std::remove(controls.begin(), controls.end(), nullptr), controls.end());
  std::sort(controls.begin(), controls.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return a->sibling_index() < b->sibling_index();
  });
  if (controls.empty() || !controls.front()->parent()) return;
  group.parent = *controls.front()->parent();
  for (engine::GameObject* control : controls) group.controls.emplace_back(*control);
  groups_.push_back(std::move(group));
}

void LandscapeFit::AddBoard(engine::GameObject& board, Room room) {
  boards_.push_back({engine::Handle<engine::GameObject>(board), room, {}, {}, false});
  // No panel has this size, so the next enable or late update refits even if the panel has not
  // changed.
  fitted_size_ = {-1, -1};
}

void LandscapeFit::Spread(Board& board, engine::Vec2 panel) {
  engine::GameObject* b = board.board.get();
  if (!b) return;
  engine::Transform& t = b->transform();
  // Recorded only on the way from folded to spread. A resize while wide comes here again, and
  // would otherwise save the spread size as the built one.
  if (!board.spread) {
    board.built_size = t.size();
    board.built_position = t.anchored_position();
    board.spread = true;
  }
  t.set_size({(board.room.max.x - board.room.min.x) * panel.x, (board.room.max.y - board.room.min.y) * panel.y});
  // Fractions count from the panel's corner but the board's position from its centre, hence the
  // half taken off. A room from 0 to 0.5 across a 20-unit panel is 10 wide and centred at -5.
  t.set_anchored_position({((board.room.min.x + board.room.max.x) * 0.5f - 0.5f) * panel.x,
                           ((board.room.min.y + board.room.max.y) * 0.5f - 0.5f) * panel.y});
}

void LandscapeFit::Fold(Board& board) {
  engine::GameObject* b = board.board.get();
  if (!board.spread || !b) return;
  b->transform().set_size(board.built_size);
  b->transform().set_anchored_position(board.built_position);
  board.spread = false;
}

void LandscapeFit::OnTurn(std::function<void(bool wide)> turn) {
  turns_.push_back(std::move(turn));
  fitted_size_ = {-1, -1};
}

// Reads the board's present size, so it gives the right room only after Spread has run for this
// panel size.
engine::Vec2 LandscapeFit::RoomsOf(const Group& group, engine::Vec2 panel) const {
  for (const Board& board : boards_)
    if (board.board.get() && board.board.get() == group.parent.get()) return board.board.get()->transform().size();
  return panel;
}

void LandscapeFit::Gather(Group& group) {
  engine::GameObject* parent = group.parent.get();
  if (!parent) return;
  // The place is read before any control moves, as reparenting changes the sibling indices.
  // Controls destroyed or moved to another parent since are passed over.
  int first = -1;
  for (const engine::Handle<engine::GameObject>& control : group.controls)
    if (engine::GameObject* c = control.get(); c && c->parent() == parent) {
      first = c->sibling_index();
      break;
    }
  engine::GameObject* holder = group.holder.get();
  // Made once and reused: Scatter leaves the empty holder under the parent for the next wide turn.
  if (!holder) {
    holder = &MakeStretched(*parent, group.name);
    group.holder = *holder;
  }
  if (first >= 0) holder->set_sibling_index(first);
  for (const engine::Handle<engine::GameObject>& control : group.controls)
    if (engine::GameObject* c = control.get(); c && c->parent() == parent) c->set_parent(*holder, false);
  group.gathered = true;
}

void LandscapeFit::Scatter(Group& group) {
  engine::GameObject* parent = group.parent.get();
  engine::GameObject* holder = group.holder.get();
  group.gathered = false;
  if (!parent || !holder) return;
  holder->transform().stretch_to_parent();
  holder->transform().set_local_scale({1, 1, 1});
  // Back in their order, where the holder stands, so they draw and take touches as built.
  int at = holder->sibling_index();
  for (const engine::Handle<engine::GameObject>& control : group.controls)
    if (engine::GameObject* c = control.get(); c && c->parent() == holder) {
      c->set_parent(*parent, false);
      c->set_sibling_index(at++);
    }
}

void LandscapeFit::AddFingerTarget(engine::GameObject& button, bool height_only) {
  // The target keeps its group's index, so the group has to be added before its button.
  targets_.push_back(
      {engine::Handle<engine::GameObject>(button), groups_.empty() ? kNoGroup : groups_.size() - 1, height_only, 1});
  fitted_size_ = {-1, -1};  // grown at the next fit
}

void LandscapeFit::Grow(Target& target, float growth) {
  engine::GameObject* button = target.button.get();
  if (!button || growth == target.applied) return;
  // Relative to what was applied last, as the screen fit does: a scale the game set is kept.
  const float change = growth / target.applied;
  target.applied = growth;
  engine::Transform& t = button->transform();
  if (target.height_only) {
    t.set_size({t.size().x, t.size().y * change});
    return;
  }
  const engine::Vec3 s = t.local_scale();
  t.set_local_scale({s.x * change, s.y * change, s.z});
}

float LandscapeFit::Place(Group& group, engine::Vec2 panel) {
  engine::GameObject* holder = group.holder.get();
  if (!holder) return 1;
  engine::Transform& t = holder->transform();
  const engine::Vec2 room_size{(group.room.max.x - group.room.min.x) * panel.x,
                               (group.room.max.y - group.room.min.y) * panel.y};
  const float s = FitScale(group.box, room_size, group.max_scale);
  const engine::Vec2 room_centre = (group.room.min + group.room.max) * 0.5f;
  // Both anchors on one point make the size set below the holder's actual size, not an addition to
  // its parent's.
  t.set_anchors(room_centre, room_centre);
  t.set_pivot({0.5f, 0.5f});
  t.set_size(kDesignPanelUnits);
  // The box's centre, s times as far from the holder's origin, lands on the room's centre.
  t.set_anchored_position({-group.box.centre.x * s, -group.box.centre.y * s});
  t.set_local_scale({s, s, 1});
  return s;
}

void LandscapeFit::Refit() {
  const engine::Vec2 panel = transform().size();
  fitted_size_ = panel;
  const bool wide = IsWide(panel);
  // Runs only when the panel crosses between upright and wide, not on each resize within one of
  // them.
  if (wide != turned_wide_) {
    turned_wide_ = wide;
    for (const auto& turn : turns_) turn(wide);
  }
  // The boards first: the groups on them take their rooms from their new sizes.
  for (Board& board : boards_) {
    if (wide)
      Spread(board, panel);
    else
      Fold(board);
  }
  std::vector<float> scales(groups_.size(), 1.0f);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    Group& group = groups_[i];
    // Gathering happens once per wide turn, but placing is repeated at every refit because the
    // scale follows the panel's size.
    if (wide) {
      if (!group.gathered) Gather(group);
      scales[i] = Place(group, RoomsOf(group, panel));
    } else if (group.gathered) {
      Scatter(group);
    }
  }
  for (Target& target : targets_) {
    const engine::GameObject* button = target.button.get();
    if (!button) continue;
    // From the design size and the group's scale, not the drawn one: a dialog's board may be
    // popping in (or out) right now.
    // The size it was built at, less the growth it stands at now.
    const engine::Vec2 size = button->transform().size();
    // Only height-only targets grow through their size, so only they need the division; the others
    // grow by scale and their size stays as built. A button 0.8 high in a group scaled 1.2 shows
    // at 0.96 and grows 1.5625 times to 1.25; the next refit divides that back to 0.8 and reaches
    // the same growth.
    const float side = target.height_only ? size.y / target.applied : std::min(size.x, size.y);
    const float shown = side * (target.group == kNoGroup ? 1.0f : scales[target.group]);
    // A target already large enough stays at 1 and is never shrunk. Upright, the growth of 1
    // undoes what was applied.
    Grow(target, wide && shown > 0 ? std::max(1.0f, kLeastTargetUnits / shown) : 1.0f);
  }
}

void LandscapeFit::on_enable() {
  // Before the panel is first drawn, not a frame after.
  if (transform().size() != fitted_size_) Refit();
}

void LandscapeFit::late_update() {
  if (transform().size() != fitted_size_) Refit();
}

LandscapeFit* FitWholeToLandscape(engine::GameObject& panel, LandscapeFit::Box design_box, float max_scale,
                                  float margin) {
  // Placed about the panel's centre; what keeps to an edge (a balance at the top) stays there.
  auto has_place = [](const engine::GameObject& child) {
    const engine::Transform& t = child.transform();
    const engine::Vec2 centre{0.5f, 0.5f};
    return t.has_rect() && t.rect_data().anchor_min == centre && t.rect_data().anchor_max == centre;
  };
  int first = -1, last = -1;
  for (int i = 0; i < panel.child_count(); ++i)
    if (has_place(panel.child(i))) {
      if (first < 0) first = i;
      last = i;
    }
  if (first < 0) return nullptr;
  // Anchored to a single point other than the centre. A stretched child has two different anchors,
  // so one standing between the first and last centred children is gathered with them.
  auto keeps_to_an_edge = [&](const engine::GameObject& child) {
    const engine::RectData& r = child.transform().rect_data();
    return child.transform().has_rect() && r.anchor_min == r.anchor_max && !has_place(child);
  };
  std::vector<engine::GameObject*> controls;
  for (int i = first; i <= last; ++i)
    if (!keeps_to_an_edge(panel.child(i))) controls.push_back(&panel.child(i));
  // A fit already on the panel is reused, so its earlier groups stay and this one joins them.
  auto* fit = panel.get_component<LandscapeFit>();
  if (!fit) fit = &panel.add_component<LandscapeFit>();
  fit->AddGroup("Landscape", std::move(controls), design_box, {{0, margin}, {1, 1 - margin}}, max_scale);
  fit->Refit();
  return fit;
}

}  // namespace wordwheel::scene
