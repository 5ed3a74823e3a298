#include "engine/audio/headless_audio_backend.h"

#include <cmath>

namespace engine {
namespace {

// Frame steps are floats: thirty steps of 1/60 s must finish a half-second clip whatever the
// rounding of their sum.
constexpr double kEndSlackSec = 1e-6;

}  // namespace

VoiceId HeadlessAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
  if (!clip.valid) return {};
  const VoiceId id{++last_id_};
  voices_.emplace(id.value, Voice{clip, volume, loop, 0.0});
  ++started_count_;
  if (record_ == StartedKeys::Kept) started_keys_.push_back(clip.key);
  return id;
}

void HeadlessAudioBackend::stop(VoiceId voice) { voices_.erase(voice.value); }

void HeadlessAudioBackend::set_volume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice.value); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudioBackend::is_playing(VoiceId voice) const { return voices_.count(voice.value) > 0; }

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id.value);
  return it == voices_.end() ? nullptr : &it->second;
}

void HeadlessAudioBackend::advance(float real_delta_sec) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.position_sec += real_delta_sec;
    const double length_sec = v.clip.length_sec;
    if (v.loop) {
      // A looping empty clip stays "playing" at 0 until stopped, as on a device.
      if (length_sec > 0) v.position_sec = std::fmod(v.position_sec, length_sec);
      ++it;
    } else if (v.position_sec >= length_sec - kEndSlackSec) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
