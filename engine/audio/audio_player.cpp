/*
 * Keeps the clip settings and the id of the last voice started, and reaches the mixer through the
 * object's world on each call. The id stays after a clip ends by itself, so whether it plays is
 * asked of the mixer.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/world.h"

namespace engine {

// voice_ is left empty, so a copy cannot stop the original's sound.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

AudioMixer* AudioPlayer::mixer() const {
  World* world = game_object().world();
  return world ? &world->service<AudioMixer>() : nullptr;
}

void AudioPlayer::set_clip(AudioClip clip) {
  stop();
  clip_ = std::move(clip);
}

void AudioPlayer::set_volume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (AudioMixer* m = voice_ ? mixer() : nullptr) m->set_volume(voice_, volume_);
}

void AudioPlayer::play() {
  // Stopping comes before the checks, so a refused play also ends the old sound.
  stop();
  if (!is_live() || !clip_.valid) return;
  voice_ = mixer()->play(clip_, volume_, loop_);
}

void AudioPlayer::stop() {
  if (!voice_) return;
  if (AudioMixer* m = mixer()) m->stop(voice_);
  voice_ = {};
}

bool AudioPlayer::is_playing() const {
  AudioMixer* m = voice_ ? mixer() : nullptr;
  return m && m->is_playing(voice_);
}

double AudioPlayer::time_sec() const {
  AudioMixer* m = voice_ ? mixer() : nullptr;
  return m ? m->time_sec(voice_) : 0.0;
}

}  // namespace engine
