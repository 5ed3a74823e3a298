#pragma once
// The nine ways to place something inside a rectangle: text in its box, children in a layout group.
#include "engine/core/math.h"

namespace engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Where the alignment sits along each axis, measured from the left (x) and from the TOP (y):
// 0 = left / upper, 0.5 = centre, 1 = right / lower. Layout code walks from the top down.
constexpr Vec2 alignment_fraction_from_top_left(Alignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
