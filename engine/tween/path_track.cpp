/*
 * Moves an object along straight segments at a speed set by the easing, not by how the points are
 * spaced. capture_start() samples the path from the object's current position and tables the
 * length up to each sample; apply() looks a distance up in that table. Before a capture there are
 * no samples, and the apply methods do nothing.
 */
#include "engine/tween/tween_track.h"

namespace engine::detail {

void PathTrack::capture_start() {
  GameObject* o = object_.get();
  if (!o) return;
  samples_.clear();
  length_until_.clear();
  Vec3 from = o->transform().position();
  samples_.push_back(from);
  length_until_.push_back(0);
  // Straight segments: the samples lie on them, so the path is exact at any resolution; the
  // resolution only sets how finely the length is tabled.
  for (const Vec3& to : points_) {
    for (int k = 1; k <= resolution_; ++k) {
      // The last sample is the point itself, so rounding in mix cannot shift a corner.
      const Vec3 p = k == resolution_ ? to : mix(from, to, static_cast<float>(k) / resolution_);
      length_until_.push_back(length_until_.back() + distance(samples_.back(), p));
      samples_.push_back(p);
    }
    from = to;
  }
}

void PathTrack::apply(float eased) {
  GameObject* o = object_.get();
  if (!o || samples_.empty()) return;
  const float total = length_until_.back();
  // No points, or all of them at the start position: there is no length to divide up.
  if (total <= 0) {
    o->transform().set_position(samples_.back());
    return;
  }
  // The clamp holds overshooting easings at the path's ends.
  const float along = std::clamp(eased, 0.0f, 1.0f) * total;
  // Finds the first sample at or beyond the distance. With lengths 0, 2, 6 and along = 3, i is 2,
  // piece is 4 and u is 0.25.
  auto it = std::lower_bound(length_until_.begin(), length_until_.end(), along);
  std::size_t i = static_cast<std::size_t>(it - length_until_.begin());
  if (i == 0) {
    o->transform().set_position(samples_.front());
    return;
  }
  i = std::min(i, samples_.size() - 1);
  const float piece = length_until_[i] - length_until_[i - 1];
  const float u = piece > 0 ? (along - length_until_[i - 1]) / piece : 1.0f;
  o->transform().set_position(mix(samples_[i - 1], samples_[i], u));
}

void PathTrack::apply_start() {
  if (GameObject* o = object_.get(); o && !samples_.empty()) o->transform().set_position(samples_.front());
}

void PathTrack::apply_end() {
  if (GameObject* o = object_.get(); o && !samples_.empty()) o->transform().set_position(samples_.back());
}

}  // namespace engine::detail
