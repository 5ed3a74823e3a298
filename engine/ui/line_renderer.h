#pragma once
// LineRenderer: a polyline drawn through its points with a width and a colour (the graphic's
// colour, so fades and colour tweens apply; start/end colours multiply it along the line).
//
// Points are in world units when use_world_space is on, else in the object's local space;
// world_points() gives them in world units either way, for the front end. Widths are in world
// units, interpolated from start_width to end_width along the line. Lines take no pointer hits by
// default.
//
//   auto& line = obj.add_component<LineRenderer>();
//   line.set_points({{0, 0, 0}, {1, 1, 0}});
//   line.set_width(0.1f);
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class LineRenderer : public Graphic {
 public:
  LineRenderer() { set_raycast_target(false); }

  const std::vector<Vec3>& points() const { return points_; }
  void set_points(std::vector<Vec3> points) { points_ = std::move(points); }
  int point_count() const { return static_cast<int>(points_.size()); }
  // Grows or shrinks the list; new points sit at the origin.
  void set_point_count(int count) { points_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
  // Ignored for an index outside 0..point_count-1.
  void set_point(int index, Vec3 p);
  void add_point(Vec3 p) { points_.push_back(p); }
  void clear_points() { points_.clear(); }

  bool use_world_space() const { return use_world_space_; }
  void set_use_world_space(bool on) { use_world_space_ = on; }
  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }

  float start_width() const { return start_width_; }
  float end_width() const { return end_width_; }
  void set_width(float w) { start_width_ = end_width_ = w; }
  void set_widths(float start, float end) {
    start_width_ = start;
    end_width_ = end;
  }
  Color start_color() const { return start_color_; }
  Color end_color() const { return end_color_; }
  void set_colors(Color start, Color end) {
    start_color_ = start;
    end_color_ = end;
  }

  std::vector<Vec3> world_points() const;

 private:
  std::vector<Vec3> points_;
  bool use_world_space_ = true;
  bool loop_ = false;
  float start_width_ = 0.1f;
  float end_width_ = 0.1f;
  Color start_color_ = Color::white();
  Color end_color_ = Color::white();
};

}  // namespace engine
