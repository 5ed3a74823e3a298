/*
 * Each query runs the same upward walk and differs in its callback: alpha multiplies through to
 * the end, while the two permission checks stop at the first refusal.
 */
#include "engine/ui/ui_tree.h"

#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// Calls fn(group) for every enabled group from `object` up, until fn returns false or a group
// ignores its parents.
template <class Fn>
void walk_groups(const GameObject& object, Fn&& fn) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* group : o->get_components<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!fn(*group)) return;
      // Takes effect only after the object's other groups are asked, so a second group beside this
      // one still counts.
      stop = stop || group->ignore_parent_groups();
    }
    if (stop) return;
  }
}

}  // namespace

float group_alpha(const GameObject& object) {
  float alpha = 1;
  walk_groups(object, [&](const CanvasGroup& g) {
    // Group alphas 0.5 and 0.5 give 0.25; with no enabled group the result stays 1.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

float effective_alpha(const Graphic& graphic) { return graphic.alpha() * group_alpha(graphic.game_object()); }

bool groups_allow_interaction(const GameObject& object) {
  bool allowed = true;
  walk_groups(object, [&](const CanvasGroup& g) {
    // Plain assignment is enough, since the walk ends at the first false.
    allowed = g.interactable();
    return allowed;
  });
  return allowed;
}

bool groups_allow_raycasts(const GameObject& object) {
  bool allowed = true;
  walk_groups(object, [&](const CanvasGroup& g) {
    allowed = g.blocks_raycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace engine
