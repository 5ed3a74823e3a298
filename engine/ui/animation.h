#pragma once
// Animation: a set of named clips played on the object and its children (clips: animation_clip.h).
//
// One clip plays at a time. play(name) starts it from 0 and applies its first pose at once; each
// update advances it by game time and applies the pose. A Once clip applies its last pose when its
// length is reached and stops (is_playing turns false that frame); Loop and ClampForever clips play
// until stop(). Stopping leaves the pose where it is. With play_automatically (the default) the
// default clip starts every time the component is enabled; disabling stops it.
//
//   auto& anim = star.add_component<Animation>();
//   anim.add_clip(pop);
//   anim.play("Pop");
//   bool busy = anim.is_playing("Pop");
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/animation_clip.h"

namespace engine {

class Animation : public Component {
 public:
  // A clip with a name already held replaces the old one.
  void add_clip(AnimationClip clip);
  const AnimationClip* clip(std::string_view name) const;
  int clip_count() const { return static_cast<int>(clips_.size()); }
  // Length of the named clip in seconds; 0 for a clip that is not here.
  float clip_length_sec(std::string_view name) const;

  const std::string& default_clip() const { return default_clip_; }
  void set_default_clip(std::string name) { default_clip_ = std::move(name); }
  bool play_automatically() const { return play_automatically_; }
  void set_play_automatically(bool on) { play_automatically_ = on; }
  // With scale relative to rest, the clips' scale keys of the object itself are factors of the
  // scale it stood at when a clip started from rest (not while another was playing): a pop of
  // 1 → 1.2 → 1 on a control a layout shrank to 0.8 goes 0.8 → 0.96 → 0.8. Off: keys are absolute.
  bool scale_relative_to_rest() const { return relative_scale_; }
  void set_scale_relative_to_rest(bool on) { relative_scale_ = on; }
  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }

  // Starts the clip from 0 (again, if it was playing). False, and nothing changes, for a clip that
  // is not here.
  bool play(std::string_view name);
  // Plays the default clip.
  bool play() { return play(default_clip_); }
  // With scale relative to rest, a clip stopped midway puts the object back at its rest scale.
  void stop();
  // Stops only when that clip is the one playing.
  void stop(std::string_view name);
  bool is_playing() const { return playing_ >= 0; }
  bool is_playing(std::string_view name) const;
  // The playing clip's name, empty when none.
  std::string_view playing_clip() const;
  // Seconds since the playing clip started (0 when none).
  float elapsed_sec() const { return playing_ >= 0 ? elapsed_sec_ : 0; }

 protected:
  void on_enable() override;
  void on_disable() override { stop(); }
  void update() override;

 private:
  int index_of(std::string_view name) const;
  Vec3 root_scale() const { return relative_scale_ ? rest_scale_ : Vec3{1, 1, 1}; }

  std::vector<AnimationClip> clips_;
  std::string default_clip_;
  bool play_automatically_ = true;
  float speed_ = 1;
  int playing_ = -1;
  float elapsed_sec_ = 0;
  bool relative_scale_ = false;
  Vec3 rest_scale_{1, 1, 1};
};

}  // namespace engine
