#pragma once
// Small helpers the UI suites share: a world stepped at the game's fixed frame, and rectangles read
// back in another object's space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect2.h"

namespace engine::test {

constexpr float kFrameSec = 1.0f / 60;

inline void step_frames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.step(kFrameSec);
}

inline void step_seconds(World& world, float seconds) {
  step_frames(world, static_cast<int>(std::lround(seconds / kFrameSec)));
}

// An object with a rectangle of `size`, centred on its parent's anchor point.
inline GameObject& make_rect(World& world, const char* name, Vec2 size, GameObject* parent = nullptr) {
  GameObject& o = world.create(name, parent);
  o.transform().set_size(size);
  return o;
}

// `object`'s rectangle in the local space of `space` (no rotations involved).
inline Rect2 rect_in(const GameObject& object, const GameObject& space) {
  const Transform& t = object.transform();
  const Vec3 a = space.transform().inverse_transform_point(t.transform_point(Vec3(t.rect_min())));
  const Vec3 b = space.transform().inverse_transform_point(t.transform_point(Vec3(t.rect_max())));
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Where `child` sits inside `group`'s rectangle: x from its left edge, y down from its top edge.
inline Vec2 offset_from_top_left(const GameObject& child, const GameObject& group) {
  const Rect2 r = rect_in(child, group);
  const Transform& g = group.transform();
  return {r.min.x - g.rect_min().x, g.rect_max().y - r.max.y};
}

}  // namespace engine::test
