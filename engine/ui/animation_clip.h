#pragma once
// AnimationClip: named, keyframed changes to objects of a small tree, sampled by Animation and
// Animator.
//
// A clip holds tracks. A track names an object by its path from the animated object ("" is the
// object itself, "Star" a child, "Board/Star" a grandchild), one property and keyframes (time in
// seconds, value). Between two keys the value is linear; before the first and after the last it
// holds. Properties:
//   PositionX/Y/Z   local position (for rectangle objects x/y move the anchored position with it)
//   ScaleX/Y/Z      local scale
//   RotationZ       local Euler z, degrees
//   GraphicAlpha    alpha of the object's first Graphic (Image, Text, ...)
//   GroupAlpha      alpha of the object's CanvasGroup
//   Active          object active while the value is >= 0.5
// A track whose object or component is missing is skipped.
//
// length_sec is the time of the last key of any track unless set explicitly (set_length_sec).
// Wrap: Once plays to the end and stops there; Loop starts over; ClampForever holds the last pose
// and keeps playing.
//
//   AnimationClip pop("Pop");
//   pop.add_track("", AnimatedProperty::ScaleX, {{0, 1}, {0.1f, 1.2f}, {0.2f, 1}});
//   pop.add_scale_track("", {{0, {1, 1, 1}}, {0.2f, {1.2f, 1.2f, 1}}});   // x, y and z at once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class AnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, GraphicAlpha, GroupAlpha, Active };
enum class WrapMode { Once, Loop, ClampForever };

struct Keyframe {
  float time_sec = 0;
  float value = 0;
};

struct Vec3Keyframe {
  float time_sec = 0;
  Vec3 value{};
};

struct AnimationTrack {
  std::string path{};
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys{};  // sorted by time when added through AnimationClip

  float evaluate(float time_sec) const;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once) : name_(std::move(name)), wrap_(wrap) {}

  const std::string& name() const { return name_; }
  WrapMode wrap_mode() const { return wrap_; }
  void set_wrap_mode(WrapMode w) { wrap_ = w; }
  float length_sec() const;
  // A length of its own (negative: back to the last key's time).
  void set_length_sec(float length) { length_sec_ = length; }

  // Keys are sorted by time; a track with no keys is not added.
  void add_track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  void add_position_track(const std::string& path, const std::vector<Vec3Keyframe>& keys);
  void add_scale_track(const std::string& path, const std::vector<Vec3Keyframe>& keys);
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

  // Applies every track at `time_sec` (clip time, 0..length) to the tree under `root`. The scale
  // tracks of the root itself are multiplied by `root_scale` (a pop about a scale set elsewhere).
  void sample(GameObject& root, float time_sec, Vec3 root_scale = {1, 1, 1}) const;

 private:
  void add_vec3(const std::string& path, const std::vector<Vec3Keyframe>& keys, AnimatedProperty x);

  std::string name_;
  WrapMode wrap_ = WrapMode::Once;
  float length_sec_ = -1;
  std::vector<AnimationTrack> tracks_;
};

// Clip time for `elapsed_sec` of playing under the clip's wrap mode.
float wrap_clip_time(const AnimationClip& clip, float elapsed_sec);

}  // namespace engine
