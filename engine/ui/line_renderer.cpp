/*
 * Replaces single points within bounds and converts the line to world units, returning a copy, so
 * changes to the result never reach the stored points.
 */
#include "engine/ui/line_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void LineRenderer::set_point(int index, Vec3 p) {
  if (index < 0 || index >= point_count()) return;
  points_[static_cast<std::size_t>(index)] = p;
}

std::vector<Vec3> LineRenderer::world_points() const {
  if (use_world_space_) return points_;
  std::vector<Vec3> out;
  out.reserve(points_.size());
  const Transform& t = transform();
  for (const Vec3& p : points_) out.push_back(t.transform_point(p));
  return out;
}

}  // namespace engine
