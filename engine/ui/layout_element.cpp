/*
 * Answers what size an object wants by asking its components in order and stopping at the first
 * with a say. A nested group's answer can ask its own children in turn, so one query may walk down
 * a subtree.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

const LayoutElement* element_of(const GameObject& object) {
  for (LayoutElement* e : object.get_components<LayoutElement>())
    if (e->enabled()) return e;
  return nullptr;
}

}  // namespace

float preferred_size_of(const GameObject& object, int axis) {
  // Unset is -1, so an explicit 0 counts as an answer and hides the group and text below.
  if (const LayoutElement* e = element_of(object); e && e->preferred(axis) >= 0) return e->preferred(axis);
  if (const LayoutGroup* g = object.get_component<LayoutGroup>(); g && g->enabled()) {
    const Vec2 p = g->preferred_size();
    return axis == 0 ? p.x : p.y;
  }
  if (const Text* t = object.get_component<Text>(); t && t->enabled()) {
    const Vec2 p = t->preferred_size();
    return axis == 0 ? p.x : p.y;
  }
  return 0;
}

Vec2 preferred_size_of(const GameObject& object) { return {preferred_size_of(object, 0), preferred_size_of(object, 1)}; }

float flexible_size_of(const GameObject& object, int axis) {
  const LayoutElement* e = element_of(object);
  // Turns the unset -1 into 0, which keeps it from lowering the sum of shares.
  return e ? std::max(0.0f, e->flexible(axis)) : 0.0f;
}

bool ignores_layout(const GameObject& object) {
  const LayoutElement* e = element_of(object);
  return e && e->ignore_layout();
}

}  // namespace engine
