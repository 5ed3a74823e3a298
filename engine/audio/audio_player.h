#pragma once
// AudioPlayer: plays one clip at a time from a scene object, through the world's AudioMixer.
//
//   auto& player = object.add_component<AudioPlayer>();
//   player.set_clip(assets.audio_clip("Sounds/tap.wav"));
//   player.set_volume(0.5f);
//   player.play();                  // from the start, now
//   ...                             // frames later, once the clip's length has passed:
//   player.is_playing();            // false: the player can be given the next sound
//
// play() restarts a player that is already playing. It does nothing on a player that is not live
// (disabled, or its object inactive or in no world) or for an invalid clip; is_playing() then reads
// false. A player stops when it stops being live (disabled, deactivated, destroyed).
// set_clip() stops a playing player; set_volume() (clamped to 0..1) reaches a playing sound at
// once; set_loop() counts from the next play().
//
// The world must have an AudioMixer (AudioMixer::attach_to) before a player plays; asking for
// sound without one stops the program with a message naming the missing service.
// A copy (World::instantiate) has the clip, volume and loop flag but is not playing.
#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"
#include "engine/resources/audio_clip.h"

namespace engine {

class AudioMixer;

class AudioPlayer : public Component {
 public:
  AudioPlayer() = default;
  AudioPlayer(const AudioPlayer& other);

  const AudioClip& clip() const { return clip_; }
  void set_clip(AudioClip clip);
  float volume() const { return volume_; }
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  void play();
  void stop();
  bool is_playing() const;
  // Seconds into the clip while playing (wraps when looping), otherwise 0.
  double time_sec() const;

 protected:
  void on_disable() override { stop(); }

 private:
  AudioMixer* mixer() const;

  AudioClip clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  VoiceId voice_;
};

}  // namespace engine
