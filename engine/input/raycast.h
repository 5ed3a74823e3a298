#pragma once
// Hit testing: which objects lie under a screen point, topmost first.
//
// Objects are stacked in draw order: depth first through the tree in sibling order, so a later
// sibling lies over an earlier one and a child over its parent (z plays no part). An object is a
// candidate when all of these hold:
//   - it is active in the hierarchy and not waiting to be destroyed;
//   - it has a live Graphic whose raycast_target() is on;
//   - no live CanvasGroup on it or above it has blocks_raycasts off (the walk up stops after a
//     group with ignore_parent_groups);
//   - the point, seen straight along the view axis, lies inside its rectangle (rect_min..rect_max
//     in its local plane, edges included), so rotations and scales of it and its parents count;
//   - every live RaycastFilter on it and on its parents accepts the screen point. The first
//     refusal makes just this object transparent: the next candidate below it can take the hit.
// Filters are asked only of candidates that pass the other tests, topmost first; raycast_top
// stops asking once it has its answer.
//
//   std::vector<GameObject*> under = raycast_all(world.root(), camera, {540, 960});
//   GameObject* top = raycast_top(world.root(), camera, {540, 960});   // nullptr over nothing
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/camera.h"

namespace engine {

std::vector<GameObject*> raycast_all(GameObject& root, const Camera& camera, Vec2 screen_px);
GameObject* raycast_top(GameObject& root, const Camera& camera, Vec2 screen_px);

// Whether the world point, looked at along the view axis, falls inside the object's rectangle.
// An object seen edge-on or scaled to nothing covers no point.
bool rect_contains_world_point(const Transform& transform, Vec2 world_point);

}  // namespace engine
