#pragma once
// SdlAudioBackend: the engine's sound device on SDL_mixer. Clips are decoded once per key (found
// through Assets::resolve) and kept for the run; every voice gets a mixer channel of its own.
// A long clip (music: a file of 256 KiB or more) is streamed from its file by the mixer's music
// player instead, so its samples are never all in memory; the player has one stream, so a long clip
// started while another streams is decoded as a short one would be, on a worker thread rather than
// in the frame that first plays it; such a voice counts as playing at once and is heard from the
// advance() after the decoding ends (where threads cannot be made, and always in a build without
// them, WW_NO_THREADS, the browser's, it is decoded there and then, as a short clip is).
// The device is opened in mono: every sound the game ships is mono, and a stereo device would hold
// each decoded clip twice over. SDL spreads the mono mix over the speakers.
// It is opened with float samples so that the mixer's sum of the voices is not cut off at full scale
// before the engine's MasterBus (headroom gain, exit fade, limiter) has turned it down: the bus runs
// on the mixer's finished sum, on the device's thread.
//
// A machine without a sound device (Mix_OpenAudio fails, as in CI without SDL_AUDIODRIVER=dummy)
// plays silently: one log line says so, and the voices are then kept by a headless backend, so the
// game still sees a sound "playing" for its length and reuses its players as on a real device.
#include <atomic>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/audio/master_bus.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace app::sdl {

class SdlAudioBackend : public engine::AudioBackend {
 public:
  SdlAudioBackend(engine::Assets& assets, engine::Log& log);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool has_device() const { return open_; }
  // Clips decoded so far, for the frame recorder.
  int clips_decoded() const;

  engine::VoiceId play(const engine::AudioClip& clip, float volume, bool loop) override;
  void stop(engine::VoiceId voice) override;
  void set_volume(engine::VoiceId voice, float volume) override;
  bool is_playing(engine::VoiceId voice) const override;
  void set_master_volume(float volume) override;
  void advance(float real_delta_sec) override;

  // The bus's headroom gain (MasterBus::set_gain).
  void set_mix_gain(float gain);
  // Leaving: fades the whole mix out over `seconds` and returns once it is silent (at once when
  // nothing plays or there is no device). A page cannot wait: there it returns at once.
  void fade_out_and_wait(double seconds);

 private:
  static void post_mix(void* self, unsigned char* stream, int bytes);
  static constexpr int kChannels = 32;
  // Null with `pending` set when the clip is a long one still decoding (started here if need be).
  Mix_Chunk* chunk_or_pending(const std::string& key, bool& pending);
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string failure;  // why there is no chunk, naming the file
  };
  Decoded decode(const std::string& file) const;
  int start_on_channel(Mix_Chunk* chunk, float volume, bool loop, std::uint32_t voice);
  int channel_of(engine::VoiceId voice) const;
  // Streams `key` when it is a long clip and the music player is free; false leaves it to a channel.
  bool start_streaming(const engine::AudioClip& clip, float volume, bool loop);
  bool is_streamed(engine::VoiceId voice) const { return voice && voice.value == streaming_voice_; }
  void apply_stream_volume();

  struct PendingVoice {
    std::uint32_t voice;
    std::string key;
    float volume;
    bool loop;
  };

  engine::Assets& assets_;
  engine::Log& log_;
  bool open_ = false;
  engine::HeadlessAudioBackend silent_{engine::HeadlessAudioBackend::StartedKeys::Counted};
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::vector<std::uint32_t> channel_voice_;  // the voice each channel plays, 0 for none
  std::unordered_map<std::string, std::future<Decoded>> decoding_;  // long clips on their way
  std::vector<PendingVoice> pending_;  // voices waiting for their clip
  std::uint32_t last_voice_ = 0;
  std::unordered_map<std::string, Mix_Music*> streams_;  // long clips opened for streaming (null: cannot)
  std::uint32_t streaming_voice_ = 0;  // the voice on the music player, 0 for none
  float stream_volume_ = 1.0f;
  // SDL_mixer before 2.6 (the browser build's) has no master volume: it is multiplied into every
  // channel's volume instead, so each channel's own is kept. No version applies it to the stream.
  void set_channel_volume(int channel, float volume);
  std::vector<float> channel_volume_ = std::vector<float>(kChannels, 1.0f);
  float master_volume_ = 1.0f;
  // Made again for the rate the device gave once it is open (samples a second over all its channels).
  engine::MasterBus bus_{44100};
  bool float_mix_ = false;
  // Handed from the game's thread to the device's.
  std::atomic<float> mix_gain_{1.0f};
  std::atomic<float> fade_request_sec_{-1.0f};  // below 0: none
  std::atomic<bool> faded_out_{false};
};

}  // namespace app::sdl
