#pragma once
// Spline: a chain of cubic Bézier segments through control points, sampled into a polyline (the
// swipe line, a flight path). Control points are added and cleared at run time.
//
// Each control point has a position and two handles, offsets from the position in world units:
// the segment from point i to point i + 1 leaves i towards i's `handle_out` and arrives at i + 1
// from i + 1's `handle_in`. Zero handles give straight segments. A point may follow an object: its
// position is then that object's world position when the polyline is taken (and stays where the
// object last was once the object is gone).
//
//   Spline& swipe = line_object.add_component<Spline>();
//   swipe.set_samples_per_segment(8);
//   swipe.add_point({0, 0, 0});
//   swipe.add_point(finger_end);                       // follows the object
//   const std::vector<Vec3>& points = swipe.polyline();  // 1 + 8 * segments points, ends included
//   swipe.clear();
//
// The polyline: no points give an empty list, one point gives that point, n points give
// (n - 1) * samples_per_segment + 1 points from the first control point to the last. The reference
// polyline() returns stays valid until the next call or change.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

struct SplinePoint {
  Vec3 position;
  Vec3 handle_in;             // towards the previous point, from `position`
  Vec3 handle_out;            // towards the next point, from `position`
  Handle<GameObject> follow;  // when set and alive, `position` is its world position
};

class Spline : public Component {
 public:
  // Returns the new point's index.
  int add_point(Vec3 world_position, Vec3 handle_in = {}, Vec3 handle_out = {});
  int add_point(GameObject& follow, Vec3 handle_in = {}, Vec3 handle_out = {});
  void set_point(int index, Vec3 world_position);
  void set_handles(int index, Vec3 handle_in, Vec3 handle_out);
  void remove_point(int index);
  void clear() { points_.clear(); }
  int point_count() const { return static_cast<int>(points_.size()); }
  const SplinePoint& point(int index) const { return points_.at(static_cast<std::size_t>(index)); }

  // Sampling density: points per segment, at least 1 (1 joins the control points straight).
  int samples_per_segment() const { return samples_per_segment_; }
  void set_samples_per_segment(int samples);

  const std::vector<Vec3>& polyline();

 private:
  std::vector<SplinePoint> points_;
  int samples_per_segment_ = 10;
  std::vector<Vec3> polyline_;
};

// The cubic Bézier through p0 and p3 with control points p1 and p2, at t in [0, 1].
Vec3 bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace engine
