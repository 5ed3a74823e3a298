#include "app/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace app::sdl {
namespace {

// A clip this big is music (tens of seconds): streamed, and where it cannot be, decoding it takes a
// frame's budget and more.
constexpr std::uintmax_t kLongClipBytes = 256 * 1024;

bool is_long_clip(const std::filesystem::path& path) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);
  return !ec && bytes >= kLongClipBytes;
}

// The sum of the voices is scaled by this before the limiter. The game's levels per kind of sound
// (AudioManager) leave the headroom, so the limiter only catches a rare pile-up of loud sounds.
constexpr float kMixGain = 1.0f;
constexpr int kDeviceChunk = 1024;
// How often a fading exit looks whether the mix has gone silent.
constexpr Uint32 kFadePollMs = 10;

int mixer_volume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

int SdlAudioBackend::clips_decoded() const {
  // Keys with nothing to play (a missing or broken file) are remembered too, and not counted.
  auto held = [](const auto& entry) { return entry.second != nullptr; };
  return static_cast<int>(std::count_if(chunks_.begin(), chunks_.end(), held) +
                          std::count_if(streams_.begin(), streams_.end(), held));
}

void SdlAudioBackend::set_channel_volume(int channel, float volume) {
  channel_volume_[static_cast<std::size_t>(channel)] = volume;
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_Volume(channel, mixer_volume(volume));
#else
  Mix_Volume(channel, mixer_volume(volume * master_volume_));
#endif
}

SdlAudioBackend::SdlAudioBackend(engine::Assets& assets, engine::Log& log) : assets_(assets), log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 1, kDeviceChunk) != 0) {
    log_.warning(std::string("Audio = no sound device (") + SDL_GetError() + "): playing silently");
    return;
  }
  open_ = true;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) bus_ = engine::MasterBus(rate * std::max(channels, 1));
  float_mix_ = format == AUDIO_F32SYS;
  mix_gain_.store(kMixGain);
  Mix_SetPostMix(&SdlAudioBackend::post_mix, this);
  Mix_AllocateChannels(kChannels);
  channel_voice_.assign(kChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [key, decoding] : decoding_)
    if (Mix_Chunk* chunk = decoding.get().chunk) Mix_FreeChunk(chunk);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [key, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  for (auto& [key, music] : streams_)
    if (music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::Decoded SdlAudioBackend::decode(const std::string& file) const {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  // SDL keeps its error text per thread: read here, on the thread that decoded.
  if (!chunk) return {nullptr, "cannot decode " + file + ": " + Mix_GetError()};
  // The mixer converts a clip to the device's format in a buffer sized for the worst case (four
  // times the samples for a mono 22,050 Hz clip) and keeps all of it; the clip needs its samples.
  if (chunk->allocated && chunk->alen > 0)
    if (void* exact = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(exact);
  return {chunk, {}};
}

Mix_Chunk* SdlAudioBackend::chunk_or_pending(const std::string& key, bool& pending) {
  pending = false;
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  if (decoding_.count(key)) {
    pending = true;
    return nullptr;
  }
  Mix_Chunk* chunk = nullptr;
  if (auto path = assets_.resolve(key)) {
    const std::string file = path->string();
#ifndef WW_NO_THREADS
    if (is_long_clip(*path)) {
      try {
        decoding_.emplace(key, std::async(std::launch::async, [this, file] { return decode(file); }));
        pending = true;
        return nullptr;
      } catch (const std::system_error&) {
        // No threads here: decoded below, in this frame.
      }
    }
#endif
    // A build without threads (the browser's, where making one would abort) decodes every clip
    // here, in the frame that asks for it.
    Decoded decoded = decode(file);
    chunk = decoded.chunk;
    if (!chunk) log_.warning("Audio = " + decoded.failure);
  }
  chunks_.emplace(key, chunk);
  return chunk;
}

int SdlAudioBackend::start_on_channel(Mix_Chunk* chunk, float volume, bool loop, std::uint32_t voice) {
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;  // every channel busy
  set_channel_volume(channel, volume);
  channel_voice_[static_cast<std::size_t>(channel)] = voice;
  return channel;
}

bool SdlAudioBackend::start_streaming(const engine::AudioClip& clip, float volume, bool loop) {
  if (streaming_voice_ != 0) return false;
  auto it = streams_.find(clip.key);
  if (it == streams_.end()) {
    Mix_Music* music = nullptr;
    if (auto path = assets_.resolve(clip.key); path && is_long_clip(*path)) {
      music = Mix_LoadMUS(path->string().c_str());
      if (!music) log_.warning("Audio = cannot stream " + path->string() + " (" + Mix_GetError() + "): decoding it whole");
    }
    it = streams_.emplace(clip.key, music).first;
  }
  if (!it->second || Mix_PlayMusic(it->second, loop ? -1 : 0) != 0) return false;
  streaming_voice_ = ++last_voice_;
  stream_volume_ = volume;
  apply_stream_volume();
  return true;
}

void SdlAudioBackend::apply_stream_volume() {
  // The mixer's master volume leaves the music player alone: it is multiplied in here.
  Mix_VolumeMusic(mixer_volume(stream_volume_ * master_volume_));
}

engine::VoiceId SdlAudioBackend::play(const engine::AudioClip& clip, float volume, bool loop) {
  if (!open_) return silent_.play(clip, volume, loop);
  if (!clip.valid) return {};
  if (!chunks_.count(clip.key) && start_streaming(clip, volume, loop)) return engine::VoiceId{streaming_voice_};
  bool pending = false;
  Mix_Chunk* chunk = chunk_or_pending(clip.key, pending);
  if (pending) {
    pending_.push_back({++last_voice_, clip.key, volume, loop});
    return engine::VoiceId{last_voice_};
  }
  if (!chunk) return {};
  if (start_on_channel(chunk, volume, loop, last_voice_ + 1) < 0) return {};
  return engine::VoiceId{++last_voice_};
}

int SdlAudioBackend::channel_of(engine::VoiceId voice) const {
  if (!voice) return -1;
  auto it = std::find(channel_voice_.begin(), channel_voice_.end(), voice.value);
  return it == channel_voice_.end() ? -1 : static_cast<int>(it - channel_voice_.begin());
}

void SdlAudioBackend::stop(engine::VoiceId voice) {
  if (!open_) return silent_.stop(voice);
  std::erase_if(pending_, [voice](const PendingVoice& p) { return p.voice == voice.value; });
  if (is_streamed(voice)) {
    Mix_HaltMusic();
    streaming_voice_ = 0;
    return;
  }
  const int channel = channel_of(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channel_voice_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioBackend::set_volume(engine::VoiceId voice, float volume) {
  if (!open_) return silent_.set_volume(voice, volume);
  for (PendingVoice& p : pending_)
    if (p.voice == voice.value) p.volume = volume;
  if (is_streamed(voice)) {
    stream_volume_ = volume;
    apply_stream_volume();
    return;
  }
  if (const int channel = channel_of(voice); channel >= 0) set_channel_volume(channel, volume);
}

bool SdlAudioBackend::is_playing(engine::VoiceId voice) const {
  if (!open_) return silent_.is_playing(voice);
  if (voice && std::any_of(pending_.begin(), pending_.end(), [voice](const PendingVoice& p) { return p.voice == voice.value; }))
    return true;
  if (is_streamed(voice)) return Mix_PlayingMusic() != 0;
  const int channel = channel_of(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::set_master_volume(float volume) {
  if (!open_) return silent_.set_master_volume(volume);
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  apply_stream_volume();
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_MasterVolume(mixer_volume(volume));
#else
  for (int channel = 0; channel < kChannels; ++channel)
    set_channel_volume(channel, channel_volume_[static_cast<std::size_t>(channel)]);
#endif
}

void SdlAudioBackend::post_mix(void* self, unsigned char* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  // The device was opened with float samples; another format (a mixer that would not give floats)
  // is left as the mixer made it.
  if (!backend->float_mix_) return;
  // Requests from the game's thread are taken up here, on the device's: the bus is only ever
  // touched by this thread.
  backend->bus_.set_gain(backend->mix_gain_.load());
  if (const float fade_sec = backend->fade_request_sec_.exchange(-1.0f); fade_sec >= 0) backend->bus_.fade_out(fade_sec);
  backend->bus_.process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  backend->faded_out_.store(backend->bus_.faded_out());
}

void SdlAudioBackend::set_mix_gain(float gain) { mix_gain_.store(gain); }

void SdlAudioBackend::fade_out_and_wait(double seconds) {
  if (!open_ || !float_mix_) return;
  if (Mix_Playing(-1) == 0 && Mix_PlayingMusic() == 0) return;
  fade_request_sec_.store(static_cast<float>(seconds));
#ifndef __EMSCRIPTEN__
  // The device's buffer still holds what was mixed before the fade began: that is waited out too.
  const auto limit_ms = static_cast<Uint32>(seconds * 1000.0) + 250;
  for (Uint32 waited = 0; waited < limit_ms && !faded_out_.load(); waited += kFadePollMs) SDL_Delay(kFadePollMs);
  SDL_Delay(static_cast<Uint32>(1000.0 * kDeviceChunk / 44100) + kFadePollMs);
#endif
}

void SdlAudioBackend::advance(float real_delta_sec) {
  if (!open_) return silent_.advance(real_delta_sec);
  // Voices whose clip has finished decoding start now.
  for (auto it = decoding_.begin(); it != decoding_.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Decoded decoded = it->second.get();
    if (!decoded.chunk) log_.warning("Audio = " + decoded.failure);
    chunks_.emplace(it->first, decoded.chunk);
    it = decoding_.erase(it);
  }
  std::erase_if(pending_, [this](const PendingVoice& p) {
    auto it = chunks_.find(p.key);
    if (it == chunks_.end()) return false;  // still decoding
    if (it->second) start_on_channel(it->second, p.volume, p.loop, p.voice);
    return true;
  });
  if (streaming_voice_ != 0 && Mix_PlayingMusic() == 0) streaming_voice_ = 0;
  // A channel that finished is free for the next voice; forget whose it was.
  for (int channel = 0; channel < kChannels; ++channel)
    if (channel_voice_[static_cast<std::size_t>(channel)] != 0 && Mix_Playing(channel) == 0)
      channel_voice_[static_cast<std::size_t>(channel)] = 0;
}

}  // namespace app::sdl
