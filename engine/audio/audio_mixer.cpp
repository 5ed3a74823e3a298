/*
 * Passes sound requests to the backend and keeps a table beside it, keyed by voice id, of how long
 * each voice has run. Starting a clip adds an entry, and stopping it or an advance that finds it
 * ended removes the entry. The device alone decides whether a voice still plays; the table only
 * answers for the position.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

// std::clamp would let NaN through, since every comparison with it is false.
float clamp_volume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioMixer::AudioMixer(AudioBackend& backend) : backend_(backend) {
  backend_.set_master_volume(master_volume_);
}

void AudioMixer::attach_to(World& world) {
  world.provide<AudioMixer>(*this);
  world.add_stage_hook(FrameStage::Input, [this, &world] { advance(world.time().unscaled_delta_sec); });
}

void AudioMixer::set_master_volume(float volume) {
  master_volume_ = clamp_volume(volume);
  backend_.set_master_volume(master_volume_);
}

VoiceId AudioMixer::play(const AudioClip& clip, float volume, bool loop) {
  const VoiceId voice = backend_.play(clip, clamp_volume(volume), loop);
  // A refused clip gives id 0 and leaves no entry.
  if (voice) voices_[voice.value] = Voice{clip.length_sec, loop, 0.0};
  return voice;
}

void AudioMixer::stop(VoiceId voice) {
  if (!voice) return;
  backend_.stop(voice);
  voices_.erase(voice.value);
}

void AudioMixer::set_volume(VoiceId voice, float volume) {
  if (voice) backend_.set_volume(voice, clamp_volume(volume));
}

bool AudioMixer::is_playing(VoiceId voice) const { return voice && backend_.is_playing(voice); }

double AudioMixer::time_sec(VoiceId voice) const {
  auto it = voices_.find(voice.value);
  if (it == voices_.end() || !backend_.is_playing(voice)) return 0.0;
  const Voice& v = it->second;
  if (v.length_sec <= 0) return 0.0;
  // After 5 s of a 2 s clip, a looping voice reads 1.
  return v.loop ? std::fmod(v.played_sec, v.length_sec) : std::min(v.played_sec, v.length_sec);
}

void AudioMixer::advance(float real_delta_sec) {
  // The device moves first, so a voice that ends in this step is dropped in it.
  backend_.advance(real_delta_sec);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (backend_.is_playing(VoiceId{it->first})) {
      it->second.played_sec += real_delta_sec;
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine
