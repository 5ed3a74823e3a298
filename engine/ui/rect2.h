#pragma once
// An axis-aligned rectangle in some local space, given by its corners (min bottom-left, max top-right).
#include "engine/core/math.h"

namespace engine {

struct Rect2 {
  Vec2 min{};
  Vec2 max{};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect2&, const Rect2&) = default;
};

}  // namespace engine
