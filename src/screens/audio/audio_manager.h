#pragma once
// AudioManager: every sound effect and the music of the game, by clip index, under the player's
// stored audio switches.
//
// One component on a scene object of the main scene; everything else is class-wide, so any panel
// calls AudioManager::PlaySound(0, false) without holding it. The world needs an engine AudioMixer
// (AudioMixer::attach_to) before anything plays.
//
//   auto& audio = object.add_component<AudioManager>();   // awake: Instance, master volume
//   AudioManager::PlaySound(3, false);                      // an answer found
//   AudioManager::PlayMusic(4);                             // looping background music
//   AudioManager::Stop(16);                                 // the spin's loop, whichever list has it
//
// The clip table `AudioCp` is what an editor would set. Left empty by the scene, awake fills it
// from the world's Assets with "Sounds/{id}.wav" for ids 0..16 (LoadClips). A missing clip is an
// invalid AudioClip: playing it is a harmless call that makes no sound; an id outside the table
// plays nothing in the same way, so a wrong id never crashes a button.
//
// Players: the manager's object grows its own AudioPlayer components, one list for effects and one
// for music. A call takes the first player of its list that is not playing and adds a new one only
// when all are busy; "playing" ends when the clip's length has passed (engine/audio), so a player is
// reused from the frame its sound finished. The lists only grow during a run.
//
// Switches ("MusicSwitch", "SoundSwitch", "Notification", "AudioSwitch"; ints, default 1) read on
// only when the stored value is exactly 1. Music follows its switch at once; a sound already
// playing keeps its volume when the sound switch changes; "AudioSwitch" is the master volume.
// Beside the music and sound switches the settings' sliders store their level ("MusicLevel",
// "SoundLevel"; floats 0..1, default 1): a slider at zero is its switch off, a slider moved off zero
// turns it on, and a switch that is off plays nothing whatever level is stored.
//
// The mix: every clip belongs to a kind (taps and panels, the notes of a swipe, a word's answer,
// a celebration) whose level gives the mix its headroom; the music plays well under the effects,
// and sinks further while a celebration (a level or chapter clear, the spin's pay-out) rings.
// Music comes in cues (home, levels): asking for another cue while one plays lets the first sink
// a little before the second takes over, never a cut to silence.
//
// Without a live manager (before the scene, after it, in a test without one) the play calls do
// nothing and the switches are still stored.
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/resources/audio_clip.h"

namespace engine {
class Assets;
}

namespace wordwheel {

class AudioManager : public engine::Component {
 public:
  // Ids 0..kClipCount-1 are the clips the game plays (see the sound id table in the game docs).
  static constexpr int kClipCount = 34;
  // The clips after the first table's seventeen.
  static constexpr int kLevelMusic = 17;
  static constexpr int kChapterClear = 18;
  static constexpr int kLastWord = 19;
  static constexpr int kCoinsFly = 20;
  static constexpr int kSpinStart = 21;
  static constexpr int kFirstLetterNote = 22;
  static constexpr int kLetterNotes = 8;

  // Celebration: a level's or a chapter's clear; Prize: the spin's pay-out. The music sinks under both.
  enum class Kind { Ui, Letter, Answer, Celebration, Prize, Music };
  static Kind KindOf(int id);
  // What a clip of that kind plays at, before the player's sound or music level.
  static float KindLevel(Kind kind);
  // The found-word chime of the n-th word of a combo (1: the first word): a rung higher each time.
  static int ComboChime(int combo);
  // The note of the swipe's n-th chosen letter (1: the first); a swipe longer than the notes stays
  // on the top one.
  static int LetterNote(int letters);
  // The music's level while a celebration rings, against its level otherwise.
  static constexpr float kDuckedMusic = 0.35f;

  static inline AudioManager* Instance = nullptr;
  static inline std::vector<engine::Handle<engine::AudioPlayer>> List_SoundAS;
  static inline std::vector<engine::Handle<engine::AudioPlayer>> List_MusicAS;

  // The clip table; sound and music ids index it.
  std::vector<engine::AudioClip> AudioCp;

  // "Sounds/{id}.wav" for ids 0..kClipCount-1, each as Assets gives it (invalid when missing).
  static std::string ClipKey(int id);
  static std::vector<engine::AudioClip> LoadClips(engine::Assets& assets);

  // --- playing ----------------------------------------------------------------------------------
  static void PlaySound(int id, bool loop = false);
  // Always looping.
  static void PlayMusic(int id);
  // Stops every effect player, then every music player, now playing clip `id`.
  static void Stop(int id);
  // Some effect player is playing.
  static bool IsPlaying();

  // --- stored switches --------------------------------------------------------------------------
  static bool MusicSwitch();
  // Stores 1 or 0 and sets every music player's volume to it at once.
  static void SetMusicSwitch(bool on);
  static bool SoundSwitch();
  // Only stores: effects already playing keep their volume.
  static void SetSoundSwitch(bool on);
  static bool Notification();
  static void SetNotification(bool on);
  static bool Switch();
  // Sets the master volume to 1 or 0 and stores it.
  static void SetSwitch(bool on);

  // The sliders: the stored level while the switch is on, else 0.
  static float MusicVolume();
  static float SoundVolume();
  // Stores the level (above 0) and the switch (off at 0). Music follows at once; effects playing
  // keep their volume, as with the switch.
  static void SetMusicVolume(float level);
  static void SetSoundVolume(float level);

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  engine::AudioClip clip(int id) const;
  engine::AudioPlayer& play_on(std::vector<engine::Handle<engine::AudioPlayer>>& players, int id,
                               float volume, bool loop);
  engine::AudioPlayer* playing_music() const;
  void start_cue(int id);
  void apply_music_volume();
  static void apply_master_volume(bool on);

  // The effects that hold the music down while they play.
  std::vector<engine::Handle<engine::AudioPlayer>> ducking_;
  float duck_ = 1.0f;      // 1, or heading for kDuckedMusic
  float cue_gain_ = 1.0f;  // sinks while one cue hands over to the next
  int next_cue_ = -1;      // a cue waiting for the one playing to sink
};

}  // namespace wordwheel
