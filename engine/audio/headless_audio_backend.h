#pragma once
// HeadlessAudioBackend: a sound device without sound, for tests, bots and the headless runner.
//
// A voice "plays" for its clip's length, counted in the seconds given to advance() (the mixer
// gives each frame's real seconds), then ends; a looping voice plays until stopped. So "is
// playing" turns false exactly when the clip would have finished on a device, and a test can ask
// what was started, how loud and for how long.
//
//   HeadlessAudioBackend device;
//   AudioMixer mixer(device);
//   ...
//   EXPECT_EQ(device.started_keys(), (std::vector<std::string>{"Sounds/3.wav", "Sounds/9.wav"}));
//
// The record of started keys grows by one key per sound, for as long as the device lives: right
// for a test, a leak for a run that goes on for hours (the headless runner, the bot, a window
// without a sound device). Those make the device with StartedKeys::Counted, which keeps the count.
//
//   HeadlessAudioBackend silent(HeadlessAudioBackend::StartedKeys::Counted);
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
 public:
  enum class StartedKeys { Kept, Counted };
  explicit HeadlessAudioBackend(StartedKeys record = StartedKeys::Kept) : record_(record) {}

  struct Voice {
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    double position_sec = 0.0;  // within the clip; wraps for a looping voice
  };

  VoiceId play(const AudioClip& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void set_volume(VoiceId voice, float volume) override;
  bool is_playing(VoiceId voice) const override;
  void set_master_volume(float volume) override { master_volume_ = volume; }
  void advance(float real_delta_sec) override;

  // --- what a test looks at ------------------------------------------------------------------
  float master_volume() const { return master_volume_; }
  // The voice while it plays; null once it ended or was stopped.
  const Voice* voice(VoiceId id) const;
  int playing_count() const { return static_cast<int>(voices_.size()); }
  // The key of every clip started, in order, ended voices included; always empty when the device
  // was made with StartedKeys::Counted.
  const std::vector<std::string>& started_keys() const { return started_keys_; }
  // How many clips were started, either way.
  std::uint64_t started_count() const { return started_count_; }

 private:
  std::map<std::uint32_t, Voice> voices_;
  std::uint32_t last_id_ = 0;
  float master_volume_ = 1.0f;
  StartedKeys record_;
  std::vector<std::string> started_keys_;
  std::uint64_t started_count_ = 0;
};

}  // namespace engine
