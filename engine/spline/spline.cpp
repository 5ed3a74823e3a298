/*
 * Keeps an editable list of control points and turns it into a polyline on demand. Edits only
 * change points_; polyline() rebuilds the whole list on each call, after refreshing the points
 * that follow a living object. Edits with an index out of range are ignored.
 */
#include "engine/spline/spline.h"

#include <algorithm>

namespace engine {

// The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vec3 bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

int Spline::add_point(Vec3 world_position, Vec3 handle_in, Vec3 handle_out) {
  points_.push_back({world_position, handle_in, handle_out, {}});
  return point_count() - 1;
}

int Spline::add_point(GameObject& follow, Vec3 handle_in, Vec3 handle_out) {
  points_.push_back({follow.transform().position(), handle_in, handle_out, Handle<GameObject>(follow)});
  return point_count() - 1;
}

void Spline::set_point(int index, Vec3 world_position) {
  if (index < 0 || index >= point_count()) return;
  SplinePoint& p = points_[static_cast<std::size_t>(index)];
  p.position = world_position;
  // Without this the next polyline() would overwrite the new position with the followed object's.
  p.follow = nullptr;
}

void Spline::set_handles(int index, Vec3 handle_in, Vec3 handle_out) {
  if (index < 0 || index >= point_count()) return;
  SplinePoint& p = points_[static_cast<std::size_t>(index)];
  p.handle_in = handle_in;
  p.handle_out = handle_out;
}

void Spline::remove_point(int index) {
  if (index < 0 || index >= point_count()) return;
  // Later points move down by one, so indices add_point() returned for them no longer fit.
  points_.erase(points_.begin() + index);
}

void Spline::set_samples_per_segment(int samples) { samples_per_segment_ = std::max(1, samples); }

const std::vector<Vec3>& Spline::polyline() {
  for (SplinePoint& p : points_)
    if (GameObject* o = p.follow.get()) p.position = o->transform().position();
  polyline_.clear();
  if (points_.empty()) return polyline_;
  polyline_.push_back(points_.front().position);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const SplinePoint& a = points_[i];
    const SplinePoint& b = points_[i + 1];
    const Vec3 c1 = a.position + a.handle_out;
    const Vec3 c2 = b.position + b.handle_in;
    // Starts at 1 because the segment's first point is already in the list. With 4 samples, k
    // gives t = 0.25, 0.5 and 0.75, and the push after the loop adds the fourth.
    for (int k = 1; k < samples_per_segment_; ++k)
      polyline_.push_back(
          bezier(a.position, c1, c2, b.position, static_cast<float>(k) / samples_per_segment_));
    polyline_.push_back(b.position);  // the control point itself, not a rounded Bézier end
  }
  return polyline_;
}

}  // namespace engine
