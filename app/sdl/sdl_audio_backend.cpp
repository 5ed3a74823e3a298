#include "app/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace app::sdl {
namespace {

int mixer_volume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

void SdlAudioBackend::set_channel_volume(int channel, float volume) {
  channel_volume_[static_cast<std::size_t>(channel)] = volume;
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_Volume(channel, mixer_volume(volume));
#else
  Mix_Volume(channel, mixer_volume(volume * master_volume_));
#endif
}

SdlAudioBackend::SdlAudioBackend(engine::Assets& assets, engine::Log& log) : assets_(assets), log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.warning(std::string("Audio = no sound device (") + SDL_GetError() + "): playing silently");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channel_voice_.assign(kChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk_for(const std::string& key) {
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto path = assets_.resolve(key)) {
    chunk = Mix_LoadWAV(path->string().c_str());
    if (!chunk) log_.warning("Audio = cannot decode " + path->string() + ": " + Mix_GetError());
  }
  chunks_.emplace(key, chunk);
  return chunk;
}

engine::VoiceId SdlAudioBackend::play(const engine::AudioClip& clip, float volume, bool loop) {
  if (!open_) return silent_.play(clip, volume, loop);
  if (!clip.valid) return {};
  Mix_Chunk* chunk = chunk_for(clip.key);
  if (!chunk) return {};
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return {};  // every channel busy
  set_channel_volume(channel, volume);
  channel_voice_[static_cast<std::size_t>(channel)] = ++last_voice_;
  return engine::VoiceId{last_voice_};
}

int SdlAudioBackend::channel_of(engine::VoiceId voice) const {
  if (!voice) return -1;
  auto it = std::find(channel_voice_.begin(), channel_voice_.end(), voice.value);
  return it == channel_voice_.end() ? -1 : static_cast<int>(it - channel_voice_.begin());
}

void SdlAudioBackend::stop(engine::VoiceId voice) {
  if (!open_) return silent_.stop(voice);
  const int channel = channel_of(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channel_voice_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioBackend::set_volume(engine::VoiceId voice, float volume) {
  if (!open_) return silent_.set_volume(voice, volume);
  if (const int channel = channel_of(voice); channel >= 0) set_channel_volume(channel, volume);
}

bool SdlAudioBackend::is_playing(engine::VoiceId voice) const {
  if (!open_) return silent_.is_playing(voice);
  const int channel = channel_of(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::set_master_volume(float volume) {
  if (!open_) return silent_.set_master_volume(volume);
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_MasterVolume(mixer_volume(volume));
#else
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int channel = 0; channel < kChannels; ++channel)
    set_channel_volume(channel, channel_volume_[static_cast<std::size_t>(channel)]);
#endif
}

void SdlAudioBackend::advance(float real_delta_sec) {
  if (!open_) return silent_.advance(real_delta_sec);
  // A channel that finished is free for the next voice; forget whose it was.
  for (int channel = 0; channel < kChannels; ++channel)
    if (channel_voice_[static_cast<std::size_t>(channel)] != 0 && Mix_Playing(channel) == 0)
      channel_voice_[static_cast<std::size_t>(channel)] = 0;
}

}  // namespace app::sdl
