#pragma once
// AudioBackend: the sound device behind the AudioMixer, kept narrow so that a device library can
// implement it in a page. The headless backend (headless_audio_backend.h) "plays" by counting frame
// time; the desktop front end plays through its mixer library.
//
// Voices: play() starts a clip at once and returns a fresh id that is never handed out again by
// the same backend, or no voice when nothing can play (an invalid clip, no free channel). A voice
// ends by itself when a non-looping clip has played to its end. stop / set_volume / is_playing
// accept any id, including ones that ended or never existed (nothing happens / false).
// Volumes are 0..1 (callers clamp); what a voice is heard at is its volume times the master volume.
#include <cstdint>

#include "engine/resources/audio_clip.h"

namespace engine {

struct VoiceId {
  std::uint32_t value = 0;  // 0: no voice
  explicit operator bool() const { return value != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;
  virtual bool is_playing(VoiceId voice) const = 0;
  virtual void set_master_volume(float volume) = 0;

  // Called by the mixer once per frame with the real (unscaled) seconds of the frame. A device keeps
  // its own time and can ignore it; the headless backend plays by it.
  virtual void advance(float real_delta_sec) { (void)real_delta_sec; }
};

}  // namespace engine
