#include "src/screens/audio/audio_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
constexpr const char* kMusicLevelKey = "MusicLevel";
constexpr const char* kSoundLevelKey = "SoundLevel";

// A stored switch is on only at exactly 1, so a stray 2 or -1 in an old store reads as off.
bool ReadSwitch(const char* key) { return PlayerPrefs::GetInt(key, 1) == 1; }
void WriteSwitch(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

// Seconds for the music to sink under a celebration, and to come back after it.
constexpr float kDuckSec = 0.12f;
constexpr float kUnduckSec = 0.8f;
// A cue hands over by sinking this far, in this long, then the next comes up from there.
constexpr float kCueHandOverGain = 0.3f;
constexpr float kCueOutSec = 0.5f;
constexpr float kCueInSec = 0.9f;

constexpr std::array<int, 6> kComboLadder = {3, 30, 31, 12, 32, 33};

// Towards `target` by at most `delta_sec` of a full swing that takes `full_sec`.
float Approach(float value, float target, float delta_sec, float full_sec) {
  const float step = full_sec > 0 ? delta_sec / full_sec : 1.0f;
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

float ReadLevel(const char* switch_key, const char* level_key) {
  if (!ReadSwitch(switch_key)) return 0.0f;
  const float level = PlayerPrefs::GetFloat(level_key, 1.0f);
  // A level stored out of range (or not a number) plays at full rather than not at all: the
  // switch, which says on, has the last word.
  return std::isfinite(level) && level > 0.0f ? std::min(level, 1.0f) : 1.0f;
}

void WriteLevel(const char* switch_key, const char* level_key, float level) {
  const float clamped = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
  WriteSwitch(switch_key, clamped > 0.0f);
  if (clamped > 0.0f) PlayerPrefs::SetFloat(level_key, clamped);
}

}  // namespace

AudioManager::Kind AudioManager::KindOf(int id) {
  switch (id) {
    case 4:
    case kLevelMusic: return Kind::Music;
    case 10:
    case kChapterClear: return Kind::Celebration;
    case 14: return Kind::Prize;
    case 2:
    case 3:
    case 9:
    case 11:
    case 12:
    case kLastWord:
    case kCoinsFly:
    case 30:
    case 31:
    case 32:
    case 33: return Kind::Answer;
    default: return id >= kFirstLetterNote && id < kFirstLetterNote + kLetterNotes ? Kind::Letter : Kind::Ui;
  }
}

float AudioManager::KindLevel(Kind kind) {
  // The clips come equally loud; these set them apart. A level's or a chapter's clear plays at full
  // over the ducked music, the spin's pay-out a little under it, a found word well under both, a tap
  // or a letter's note further down, and the music lowest: together they stay under full scale, and
  // the master bus's limiter only catches a pile-up.
  switch (kind) {
    case Kind::Ui: return 0.35f;
    case Kind::Letter: return 0.3f;
    case Kind::Answer: return 0.4f;
    case Kind::Celebration: return 1.0f;
    case Kind::Prize: return 0.75f;
    case Kind::Music: return 0.4f;
  }
  return 1.0f;
}

int AudioManager::ComboChime(int combo) {
  const int rung = std::clamp(combo, 1, static_cast<int>(kComboLadder.size())) - 1;
  return kComboLadder[static_cast<std::size_t>(rung)];
}

int AudioManager::LetterNote(int letters) {
  return kFirstLetterNote + std::clamp(letters, 1, kLetterNotes) - 1;
}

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
  Instance = this;
  // A new manager starts with no players; handles left from an earlier scene would only read empty.
  List_SoundAS.clear();
  List_MusicAS.clear();
  ducking_.clear();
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

engine::AudioPlayer& AudioManager::play_on(std::vector<engine::Handle<engine::AudioPlayer>>& players, int id,
                                           float volume, bool loop) {
  engine::AudioPlayer* player = nullptr;
  for (const auto& handle : players) {
    if (handle && !handle->is_playing()) {
      player = handle.get();
      break;
    }
  }
  if (!player) {
    player = &game_object().add_component<engine::AudioPlayer>();
    players.emplace_back(player);
  }
  player->set_clip(clip(id));
  player->set_volume(volume);
  player->set_loop(loop);
  player->play();
  return *player;
}

void AudioManager::PlaySound(int id, bool loop) {
  if (!Instance || !Instance->is_live()) return;
  const Kind kind = KindOf(id);
  const float volume = SoundVolume() * KindLevel(kind);
  engine::AudioPlayer& player = Instance->play_on(List_SoundAS, id, volume, loop);
  const bool ducks = kind == Kind::Celebration || kind == Kind::Prize;
  if (ducks && volume > 0 && player.is_playing()) Instance->ducking_.emplace_back(&player);
}

void AudioManager::PlayMusic(int id) {
  if (!Instance || !Instance->is_live()) return;
  AudioManager& self = *Instance;
  if (!self.clip(id).valid) return;
  engine::AudioPlayer* playing = self.playing_music();
  if (playing && playing->clip() == self.clip(id)) {  // the cue already plays: it stays
    self.next_cue_ = -1;
    return;
  }
  if (!playing) {
    self.cue_gain_ = 1.0f;
    self.next_cue_ = -1;
    self.start_cue(id);
    return;
  }
  // The cue playing sinks first (update); the next one takes over from there.
  self.next_cue_ = id;
}

engine::AudioPlayer* AudioManager::playing_music() const {
  for (const auto& handle : List_MusicAS)
    if (handle && handle->is_playing()) return handle.get();
  return nullptr;
}

void AudioManager::start_cue(int id) {
  play_on(List_MusicAS, id, MusicVolume(), true);
  apply_music_volume();
}

void AudioManager::apply_music_volume() {
  const float volume = MusicVolume() * KindLevel(Kind::Music) * duck_ * cue_gain_;
  for (const auto& player : List_MusicAS)
    if (player) player->set_volume(volume);
}

void AudioManager::update() {
  const float dt = world().time().unscaled_delta_sec;
  std::erase_if(ducking_,
                [](const engine::Handle<engine::AudioPlayer>& p) { return !p || !p->is_playing(); });
  const float duck_target = ducking_.empty() ? 1.0f : kDuckedMusic;
  duck_ =
      Approach(duck_, duck_target, dt * (1.0f - kDuckedMusic), duck_target < duck_ ? kDuckSec : kUnduckSec);
  if (next_cue_ >= 0) {
    cue_gain_ = Approach(cue_gain_, kCueHandOverGain, dt * (1.0f - kCueHandOverGain), kCueOutSec);
    if (cue_gain_ <= kCueHandOverGain) {
      for (const auto& player : List_MusicAS)
        if (player && player->is_playing()) player->stop();
      const int next = std::exchange(next_cue_, -1);
      start_cue(next);
    }
  } else if (cue_gain_ < 1.0f) {
    cue_gain_ = Approach(cue_gain_, 1.0f, dt * (1.0f - kCueHandOverGain), kCueInSec);
  }
  apply_music_volume();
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
  if (Instance) Instance->apply_music_volume();
}

float AudioManager::MusicVolume() { return ReadLevel(kMusicKey, kMusicLevelKey); }
float AudioManager::SoundVolume() { return ReadLevel(kSoundKey, kSoundLevelKey); }

void AudioManager::SetMusicVolume(float level) {
  WriteLevel(kMusicKey, kMusicLevelKey, level);
  if (Instance) Instance->apply_music_volume();
}

void AudioManager::SetSoundVolume(float level) { WriteLevel(kSoundKey, kSoundLevelKey, level); }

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
