#include "engine/input/raycast.h"

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

bool has_raycast_graphic(const GameObject& object) {
  for (const Graphic* g : object.get_components<Graphic>())
    if (g->is_live() && g->raycast_target()) return true;
  return false;
}

// Whether the groups on this object, together with what the parents decided, keep hits away.
bool groups_block_raycasts(const GameObject& object, bool blocked_above) {
  bool has_group = false, ignores_parents = false, blocks_off = false;
  for (const CanvasGroup* g : object.get_components<CanvasGroup>()) {
    if (!g->is_live()) continue;
    has_group = true;
    ignores_parents = ignores_parents || g->ignore_parent_groups();
    blocks_off = blocks_off || !g->blocks_raycasts();
  }
  if (!has_group) return blocked_above;
  return blocks_off || (blocked_above && !ignores_parents);
}

bool filters_accept(const GameObject& hit, Vec2 screen_px, const Camera& camera) {
  for (const GameObject* o = &hit; o; o = o->parent()) {
    for (const Component* c : o->get_components<Component>()) {
      if (!c->is_live()) continue;
      const auto* filter = dynamic_cast<const RaycastFilter*>(c);
      if (filter && !filter->is_raycast_location_valid(screen_px, camera)) return false;
    }
  }
  return true;
}

struct Probe {
  const Camera& camera;
  Vec2 screen_px;
  Vec2 world_point;
  bool stop_at_first;
  std::vector<GameObject*> hits;
};

// Visits the subtree topmost first (the reverse of draw order): later children before earlier
// ones, every child before its parent. Returns true once the probe wants no more.
bool visit_top_down(GameObject& object, bool blocked_above, Probe& probe) {
  if (!object.active_in_hierarchy() || object.destroy_requested()) return false;
  const bool blocked = groups_block_raycasts(object, blocked_above);
  for (int i = object.child_count() - 1; i >= 0; --i)
    if (visit_top_down(object.child(i), blocked, probe)) return true;
  if (blocked || !has_raycast_graphic(object)) return false;
  if (!rect_contains_world_point(object.transform(), probe.world_point)) return false;
  if (!filters_accept(object, probe.screen_px, probe.camera)) return false;
  probe.hits.push_back(&object);
  return probe.stop_at_first;
}

std::vector<GameObject*> probe_scene(GameObject& root, const Camera& camera, Vec2 screen_px, bool first) {
  Probe probe{camera, screen_px, camera.screen_to_world(screen_px), first, {}};
  visit_top_down(root, false, probe);
  return std::move(probe.hits);
}

}  // namespace

bool rect_contains_world_point(const Transform& transform, Vec2 world_point) {
  // Solve origin + u * x_axis + v * y_axis = point in the screen plane rather than mapping the
  // point back with inverse_transform_point: that one divides a zero scale away (an object
  // popping in from scale 0 would cover the whole screen) and, under a tilt about x or y, maps
  // the point orthogonally onto the plane instead of along the view.
  const Vec3 origin = transform.transform_point({0, 0, 0});
  const Vec3 x_axis = transform.transform_point({1, 0, 0}) - origin;
  const Vec3 y_axis = transform.transform_point({0, 1, 0}) - origin;
  const float det = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
  if (std::abs(det) <= 1e-12f) return false;
  const float dx = world_point.x - origin.x;
  const float dy = world_point.y - origin.y;
  const float u = (dx * y_axis.y - y_axis.x * dy) / det;
  const float v = (x_axis.x * dy - dx * x_axis.y) / det;
  const Vec2 min = transform.rect_min();
  const Vec2 max = transform.rect_max();
  return u >= min.x && u <= max.x && v >= min.y && v <= max.y;
}

std::vector<GameObject*> raycast_all(GameObject& root, const Camera& camera, Vec2 screen_px) {
  return probe_scene(root, camera, screen_px, false);
}

GameObject* raycast_top(GameObject& root, const Camera& camera, Vec2 screen_px) {
  auto hits = probe_scene(root, camera, screen_px, true);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
