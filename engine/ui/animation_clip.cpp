/*
 * Turns keyframes into property values on a tree of objects. add_track sorts the keys and drops
 * empty tracks, which evaluate and length_sec rely on. sample finds each track's object, evaluates
 * the track and hands the value to apply. It does not wrap time itself, so callers pass elapsed
 * time through wrap_clip_time first.
 */
#include "engine/ui/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Vector properties are read, changed in one component and written back whole, so a ScaleX track
// leaves y and z as they stand.
void apply(GameObject& target, AnimatedProperty property, float v) {
  Transform& t = target.transform();
  switch (property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ: {
      Vec3 p = t.local_position();
      (property == AnimatedProperty::PositionX ? p.x : property == AnimatedProperty::PositionY ? p.y : p.z) = v;
      t.set_local_position(p);
      break;
    }
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ: {
      Vec3 s = t.local_scale();
      (property == AnimatedProperty::ScaleX ? s.x : property == AnimatedProperty::ScaleY ? s.y : s.z) = v;
      t.set_local_scale(s);
      break;
    }
    case AnimatedProperty::RotationZ: {
      Vec3 e = t.local_euler_angles();
      e.z = v;
      t.set_local_euler_angles(e);
      break;
    }
    case AnimatedProperty::GraphicAlpha:
      if (Graphic* g = target.get_component<Graphic>()) g->set_alpha(v);
      break;
    case AnimatedProperty::GroupAlpha:
      if (CanvasGroup* g = target.get_component<CanvasGroup>()) g->set_alpha(v);
      break;
    case AnimatedProperty::Active: target.set_active(v >= 0.5f); break;
  }
}

}  // namespace

float AnimationTrack::evaluate(float time_sec) const {
  if (keys.empty()) return 0;
  if (time_sec <= keys.front().time_sec) return keys.front().value;
  if (time_sec >= keys.back().time_sec) return keys.back().value;
  // The checks above leave a time strictly between the first and last key, so with sorted keys
  // `next` is neither begin nor end and `next - 1` exists. Keys {0, 1} and {0.1, 1.2} at 0.05 give
  // a fraction of 0.5 and the value 1.1.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time_sec,
                                     [](float t, const Keyframe& k) { return t < k.time_sec; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time_sec - a.time_sec;
  return span > 0 ? lerp(a.value, b.value, (time_sec - a.time_sec) / span) : b.value;
}

float AnimationClip::length_sec() const {
  // An explicit 0 counts as set, and wrap_clip_time then pins the clip at time 0.
  if (length_sec_ >= 0) return length_sec_;
  float length = 0;
  for (const AnimationTrack& t : tracks_) length = std::max(length, t.keys.back().time_sec);
  return length;
}

void AnimationClip::add_track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
  if (keys.empty()) return;
  // Stable, so keys sharing a time keep the order they were given in; two such keys in mid-track
  // make the value jump from the first to the second.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time_sec < b.time_sec; });
  tracks_.push_back({std::move(path), property, std::move(keys)});
}

// Needs the X, Y and Z entries of AnimatedProperty to stay consecutive: from ScaleX, axis 2 lands
// on ScaleZ. Reordering the enum would send values to other properties.
void AnimationClip::add_vec3(const std::string& path, const std::vector<Vec3Keyframe>& keys, AnimatedProperty x) {
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Keyframe> one;
    one.reserve(keys.size());
    for (const Vec3Keyframe& k : keys) one.push_back({k.time_sec, axis == 0 ? k.value.x : axis == 1 ? k.value.y : k.value.z});
    add_track(path, static_cast<AnimatedProperty>(static_cast<int>(x) + axis), std::move(one));
  }
}

void AnimationClip::add_position_track(const std::string& path, const std::vector<Vec3Keyframe>& keys) {
  add_vec3(path, keys, AnimatedProperty::PositionX);
}

void AnimationClip::add_scale_track(const std::string& path, const std::vector<Vec3Keyframe>& keys) {
  add_vec3(path, keys, AnimatedProperty::ScaleX);
}

void AnimationClip::sample(GameObject& root, float time_sec, Vec3 root_scale) const {
  for (const AnimationTrack& track : tracks_) {
    // Resolved on each sample, so the clip holds no object pointers and can be applied to
    // different roots.
    GameObject* target = track.path.empty() ? &root : root.find(track.path);
    if (!target) continue;
    float value = track.evaluate(time_sec);
    // Scale tracks of descendants stay absolute; on the root, a key of 1.2 with a root_scale.x of
    // 2 becomes 2.4.
    if (track.path.empty()) {
      if (track.property == AnimatedProperty::ScaleX) value *= root_scale.x;
      if (track.property == AnimatedProperty::ScaleY) value *= root_scale.y;
      if (track.property == AnimatedProperty::ScaleZ) value *= root_scale.z;
    }
    apply(*target, track.property, value);
  }
}

float wrap_clip_time(const AnimationClip& clip, float elapsed_sec) {
  const float length = clip.length_sec();
  // Also keeps a zero divisor from fmod, which would return NaN.
  if (length <= 0) return 0;
  // A Loop clip of length 2 gives 0.5 at 4.5 s and 0 at exactly 2 s; the other modes give 2 for
  // both.
  if (clip.wrap_mode() == WrapMode::Loop) return std::fmod(std::max(0.0f, elapsed_sec), length);
  return std::clamp(elapsed_sec, 0.0f, length);
}

}  // namespace engine
