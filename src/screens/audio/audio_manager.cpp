/*
 * Plays clips by index through AudioPlayer components added to the manager's own object, and keeps
 * the audio switches in PlayerPrefs. A play call goes from its static entry through Instance to
 * play_on, which picks a player from the effect or music list and gives it the clip with a volume
 * read from the stored switch. Instance and both lists are class-wide, so awake and on_destroy
 * reset them around a manager's life.
 */
#include "src/screens/audio/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {

namespace {

constexpr const char* kMusicKey = "MusicSwitch";
constexpr const char* kSoundKey = "SoundSwitch";
constexpr const char* kNotificationKey = "Notification";
constexpr const char* kMasterKey = "AudioSwitch";

// A stored switch is on only at exactly 1, so a stray 2 or -1 in an old store reads as off.
bool ReadSwitch(const char* key) { return PlayerPrefs::GetInt(key, 1) == 1; }
void WriteSwitch(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

}  // namespace

std::string AudioManager::ClipKey(int id) { return "Sounds/" + std::to_string(id) + ".wav"; }

std::vector<engine::AudioClip> AudioManager::LoadClips(engine::Assets& assets) {
  std::vector<engine::AudioClip> clips;
  clips.reserve(kClipCount);
  // Clips are added in id order, missing ones included, so a clip's index in the table equals its
  // id.
  for (int id = 0; id < kClipCount; ++id) clips.push_back(assets.audio_clip(ClipKey(id)));
  return clips;
}

void AudioManager::awake() {
  // Set before the rest: apply_master_volume at the end of awake does nothing without an Instance.
  Instance = this;
  // A new manager starts with no players; handles left from an earlier scene would only read empty.
  List_SoundAS.clear();
  List_MusicAS.clear();
  if (AudioCp.empty()) {
    if (auto* assets = world().find_service<engine::Assets>()) AudioCp = LoadClips(*assets);
  }
  apply_master_volume(Switch());
}

void AudioManager::on_destroy() {
  // When a newer manager has taken over Instance, the lists hold its players too, so the older one
  // must leave both alone.
  if (Instance != this) return;
  Instance = nullptr;
  List_SoundAS.clear();
  List_MusicAS.clear();
}

engine::AudioClip AudioManager::clip(int id) const {
  // With 17 clips, ids 0 to 16 pass, while -1 and 17 give an empty clip.
  if (id < 0 || static_cast<std::size_t>(id) >= AudioCp.size()) return {};
  return AudioCp[static_cast<std::size_t>(id)];
}

void AudioManager::play_on(std::vector<engine::Handle<engine::AudioPlayer>>& players, int id, float volume,
                           bool loop) {
  engine::AudioPlayer* player = nullptr;
  for (const auto& handle : players) {
    // The handle is tested first because its player may be gone; such an entry is skipped and
    // stays in the list.
    if (handle && !handle->is_playing()) {
      player = handle.get();
      break;
    }
  }
  if (!player) {
    player = &game_object().add_component<engine::AudioPlayer>();
    players.emplace_back(player);
  }
  // Clip, volume and loop are all set on each call, as a reused player still carries those of its
  // last sound.
  player->set_clip(clip(id));
  player->set_volume(volume);
  player->set_loop(loop);
  player->play();
}

void AudioManager::PlaySound(int id, bool loop) {
  // With the sound switch off the clip is still started, at volume 0, so it occupies a player and
  // counts in IsPlaying.
  if (Instance && Instance->is_live()) Instance->play_on(List_SoundAS, id, SoundVolume(), loop);
}

void AudioManager::PlayMusic(int id) {
  if (Instance && Instance->is_live()) Instance->play_on(List_MusicAS, id, MusicVolume(), true);
}

void AudioManager::Stop(int id) {
  if (!Instance) return;
  const engine::AudioClip target = Instance->clip(id);
  // Without this, an id outside the table would be compared as an empty clip and could match a
  // player that was given one.
  if (!target.valid) return;
  for (auto* list : {&List_SoundAS, &List_MusicAS}) {
    for (const auto& player : *list)
      if (player && player->is_playing() && player->clip() == target) player->stop();
  }
}

bool AudioManager::IsPlaying() {
  for (const auto& player : List_SoundAS)
    if (player && player->is_playing()) return true;
  return false;
}

bool AudioManager::MusicSwitch() { return ReadSwitch(kMusicKey); }

void AudioManager::SetMusicSwitch(bool on) {
  WriteSwitch(kMusicKey, on);
  // Read after the write, so it is the new value. Players are only turned down, not stopped, so
  // switching on again makes music that is still running audible.
  const float volume = MusicVolume();
  for (const auto& player : List_MusicAS)
    if (player) player->set_volume(volume);
}

bool AudioManager::SoundSwitch() { return ReadSwitch(kSoundKey); }
void AudioManager::SetSoundSwitch(bool on) { WriteSwitch(kSoundKey, on); }
bool AudioManager::Notification() { return ReadSwitch(kNotificationKey); }
void AudioManager::SetNotification(bool on) { WriteSwitch(kNotificationKey, on); }
bool AudioManager::Switch() { return ReadSwitch(kMasterKey); }

void AudioManager::SetSwitch(bool on) {
  apply_master_volume(on);
  WriteSwitch(kMasterKey, on);
}

void AudioManager::apply_master_volume(bool on) {
  if (!Instance) return;
  engine::World* world = Instance->game_object().world();
  // A world without a mixer leaves the volume untouched; the stored switch is applied again by the
  // next manager's awake.
  if (auto* mixer = world ? world->find_service<engine::AudioMixer>() : nullptr)
    mixer->set_master_volume(on ? 1.0f : 0.0f);
}

}  // namespace wordwheel
