#pragma once
// AudioMixer: the game's one way to the sound device, a service of the World.
//
//   HeadlessAudioBackend device;          // or the front end's device backend
//   AudioMixer mixer(device);
//   mixer.attach_to(world);               // provides the service and joins the frame loop
//   mixer.set_master_volume(0.0f);        // the whole game falls silent, voices keep running
//
// Time: in its Input-stage hook the mixer hands the device the frame's *unscaled* seconds
// (world.time().unscaled_delta_sec). Sound on a device runs in real time whatever the game's time
// scale, so a pause that sets the scale to 0 does not freeze a sound here either; in headless runs
// the step is fixed, so lengths are still exact. Running at the Input stage means the updates of
// the frame in which a clip's length has passed already see it finished.
//
// Voices are the backend's ids (see audio_backend.h); the mixer also keeps how long each has
// played, which a device library does not tell. Volumes are clamped to 0..1 here.
// The backend must outlive the mixer, and the mixer the World it is attached to (players stop
// their voices while the world tears down).
#include <cstdint>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class World;

class AudioMixer {
 public:
  explicit AudioMixer(AudioBackend& backend);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Provides this mixer as the world's AudioMixer and advances it once per frame. Once per world.
  void attach_to(World& world);

  // Starts at 1. Applies to every voice, playing or not yet started.
  float master_volume() const { return master_volume_; }
  void set_master_volume(float volume);

  VoiceId play(const AudioClip& clip, float volume, bool loop);
  void stop(VoiceId voice);
  void set_volume(VoiceId voice, float volume);
  bool is_playing(VoiceId voice) const;
  // Seconds into the clip: wraps for a looping voice; 0 for a voice that is not playing.
  double time_sec(VoiceId voice) const;

  // The frame hook's work, for a loop without a World: lets the device count `real_delta_sec`
  // and forgets the voices that ended.
  void advance(float real_delta_sec);

  AudioBackend& backend() { return backend_; }

 private:
  struct Voice {
    double length_sec = 0.0;
    bool loop = false;
    double played_sec = 0.0;
  };

  AudioBackend& backend_;
  float master_volume_ = 1.0f;
  std::unordered_map<std::uint32_t, Voice> voices_;
};

}  // namespace engine
