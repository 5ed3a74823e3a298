/*
 * Drives the static audio calls against a headless device, so a test can read which clips were
 * started and how loud each voice is without real sound. The fixture writes silent clips of known
 * length, binds in-memory settings and steps a world frame by frame, so fades and clip ends fall
 * on predictable frames. A call such as PlaySound picks a player, the mixer hands it to the
 * device, and the assertions look at the device, the player lists or the stored settings. The
 * manager's instance and lists are static, so tests that need sound first create a manager in
 * their own world.
 */
#include "src/screens/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "src/core/util/player_prefs.h"
#include "tests/engine/resources/asset_files.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

// Id N plays Sounds/N.wav, so an id that has to be heard needs a file of that number written by
// the fixture.
constexpr int kSpinLoop = 16;
constexpr int kMusic = 4;
constexpr int kAnswer = 3;  // half a second
constexpr int kTap = 0;     // a quarter of a second
constexpr int kLevelClear = 10;  // a second and a half
constexpr int kLevelMusic = AudioManager::kLevelMusic;

// Mono 16-bit at 8 kHz: 16000 bytes of silence a second.
std::string WavOf(double seconds) {
  // The length follows from the byte count alone: 0.25 s gives 4000 bytes, 0.5 s gives 8000. Tests
  // turn these lengths into frame counts, so changing one moves the frame on which a clip ends.
  engine::test::WavSpec spec;
  spec.data_bytes = static_cast<std::uint32_t>(seconds * 16000);
  return engine::test::wav(spec);
}

class AudioManagerTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the asset store already exists when the
  // files are written; they only have to be there before a manager builds its clip table.
  // Settings, mixer and assets are likewise in place before make_manager is called.
  AudioManagerTest() {
    folder.write("Sounds/0.wav", WavOf(0.25));
    folder.write("Sounds/3.wav", WavOf(0.5));
    folder.write("Sounds/4.wav", WavOf(2.0));
    folder.write("Sounds/16.wav", WavOf(1.0));
    folder.write("Sounds/10.wav", WavOf(1.5));
    folder.write("Sounds/17.wav", WavOf(3.0));
    PlayerPrefs::Bind(&settings);
    mixer.attach_to(world);
    world.provide<engine::Assets>(assets);
  }
  // Unbinds before the members go, so the static preferences never point at a destroyed settings
  // object. The world is torn down after this, with no settings bound.
  ~AudioManagerTest() override { PlayerPrefs::Bind(nullptr); }

  // Kept out of the constructor so that a test can store settings before the manager wakes, or run
  // with no manager at all.
  AudioManager& make_manager() { return world.create("AudioManager").add_component<AudioManager>(); }
  void step_frames(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSec);
  }
  // What the device plays now, clip key and volume, in the order the voices started.
  std::vector<std::pair<std::string, float>> heard() const {
    // Probes voice ids in rising order and skips those the device no longer holds. A muted voice
    // is still listed, at volume 0, while a finished or stopped one is absent. Only ids 1 to 64
    // are looked at, so a test starting more voices than that would miss the later ones.
    std::vector<std::pair<std::string, float>> out;
    for (std::uint32_t id = 1; id <= 64; ++id)
      if (const auto* v = device.voice(engine::VoiceId{id})) out.emplace_back(v->clip.key, v->volume);
    return out;
  }

  // The order matters: assets read the folder and log, and the mixer refers to the device. The
  // world comes last so that it is destroyed first, while everything its components may use is
  // still alive.
  engine::test::TempFolder folder;
  engine::Log log;
  engine::Assets assets{folder.path(), log};
  engine::Settings settings{std::make_unique<engine::MemorySettingsBackend>(), log};
  engine::HeadlessAudioBackend device;
  engine::AudioMixer mixer{device};
  engine::World world;
};

TEST_F(AudioManagerTest, TheClipTableComesFromTheSoundsFolderAndMissingClipsPlayNothingHarmlessly) {
  AudioManager& manager = make_manager();
  ASSERT_EQ(manager.AudioCp.size(), static_cast<std::size_t>(AudioManager::kClipCount));
  EXPECT_EQ(manager.AudioCp[3].key, "Sounds/3.wav");
  EXPECT_TRUE(manager.AudioCp[3].valid);
  EXPECT_DOUBLE_EQ(manager.AudioCp[3].length_sec, 0.5);
  // The table keeps its full size whatever files exist; a missing clip leaves an invalid entry at
  // its own index, so ids never shift.
  EXPECT_FALSE(manager.AudioCp[5].valid);

  AudioManager::PlaySound(5, false);   // no such file
  AudioManager::PlaySound(99, false);  // no such id
  AudioManager::PlaySound(-1, false);
  AudioManager::Stop(99);
  step_frames(1);
  EXPECT_TRUE(device.started_keys().empty());
  EXPECT_FALSE(AudioManager::IsPlaying());
}

TEST_F(AudioManagerTest, PlayersAreAddedOnlyWhenAllAreBusyAndReusedFirstOnceFinished) {
  make_manager();
  AudioManager::PlaySound(kAnswer, false);
  AudioManager::PlaySound(kTap, false);  // same frame: the first player is still busy
  ASSERT_EQ(AudioManager::List_SoundAS.size(), 2u);
  engine::AudioPlayer* first = AudioManager::List_SoundAS[0].get();
  engine::AudioPlayer* second = AudioManager::List_SoundAS[1].get();
  EXPECT_NE(first, second);
  EXPECT_TRUE(AudioManager::IsPlaying());

  // 30 frames are half a second, the length of the longer clip.
  step_frames(30);  // both clips have ended
  EXPECT_FALSE(AudioManager::IsPlaying());
  AudioManager::PlaySound(kTap, false);
  EXPECT_EQ(AudioManager::List_SoundAS.size(), 2u);
  EXPECT_EQ(first->clip().key, "Sounds/0.wav");
  EXPECT_TRUE(first->is_playing());
  EXPECT_FALSE(second->is_playing());

  step_frames(15);  // the tap has ended, the first player again is free
  // Three answers in one frame: the first two take the two idle players and the third finds none
  // free, so the list grows to three.
  AudioManager::PlaySound(kAnswer, false);
  AudioManager::PlaySound(kAnswer, false);
  AudioManager::PlaySound(kAnswer, false);
  EXPECT_EQ(AudioManager::List_SoundAS.size(), 3u);
  // The device's history keeps finished clips too: one answer, two taps, then three answers make
  // six.
  EXPECT_EQ(device.started_keys(), (std::vector<std::string>{"Sounds/3.wav", "Sounds/0.wav", "Sounds/0.wav",
                                                             "Sounds/3.wav", "Sounds/3.wav", "Sounds/3.wav"}));
}

TEST_F(AudioManagerTest, MusicLoopsOnItsOwnPlayersAndDoesNotCountAsASoundPlaying) {
  make_manager();
  AudioManager::PlayMusic(kMusic);
  EXPECT_EQ(AudioManager::List_MusicAS.size(), 1u);
  EXPECT_TRUE(AudioManager::List_SoundAS.empty());
  EXPECT_FALSE(AudioManager::IsPlaying());
  step_frames(60 * 5);  // well past the clip's two seconds
  EXPECT_TRUE(AudioManager::List_MusicAS[0]->is_playing());
  EXPECT_TRUE(AudioManager::List_MusicAS[0]->loop());
}

// Takes the expected loudness from the manager's own table, so retuning a kind of clip does not
// break these tests. With the slider at full, a voice plays at exactly this level; otherwise the
// slider multiplies it.
float LevelOf(int id) { return AudioManager::KindLevel(AudioManager::KindOf(id)); }

TEST_F(AudioManagerTest, MusicOffSilencesPlayingMusicAtOnceAndOnBringsItBack) {
  make_manager();
  AudioManager::PlayMusic(kMusic);
  AudioManager::SetMusicSwitch(false);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);
  // The voice is still on the device at volume 0: switching music off mutes it rather than
  // stopping it.
  EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"Sounds/4.wav", 0.0f}}));
  AudioManager::SetMusicSwitch(true);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 1);
  EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"Sounds/4.wav", LevelOf(kMusic)}}));
}

TEST_F(AudioManagerTest, ASliderLevelIsStoredBesideItsSwitchAndZeroIsTheSwitchOff) {
  make_manager();
  AudioManager::PlayMusic(kMusic);
  AudioManager::SetMusicVolume(0.5f);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 1);
  EXPECT_FLOAT_EQ(settings.get_float("MusicLevel", -1), 0.5f);
  EXPECT_FLOAT_EQ(heard().back().second, 0.5f * LevelOf(kMusic)) << "music follows at once";

  AudioManager::SetMusicVolume(0.0f);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);
  EXPECT_FLOAT_EQ(settings.get_float("MusicLevel", -1), 0.5f) << "the level before zero is kept";
  EXPECT_EQ(AudioManager::MusicVolume(), 0.0f);
  AudioManager::SetMusicSwitch(true);  // a switch turned back on: the level kept comes back
  EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.5f);

  AudioManager::SetSoundVolume(0.25f);
  AudioManager::PlaySound(kAnswer, false);
  EXPECT_FLOAT_EQ(heard().back().second, 0.25f * LevelOf(kAnswer));
  // This is not a clamp, which would turn -1 into 0: both -1 and 7 read as 1.
  for (float stored : {-1.0f, 7.0f}) {  // a level out of range under a switch that is on: full
    settings.set_float("SoundLevel", stored);
    EXPECT_EQ(AudioManager::SoundVolume(), 1.0f) << stored;
  }
}

TEST_F(AudioManagerTest, TheMusicSinksUnderACelebrationAndComesBackAfterIt) {
  make_manager();
  AudioManager::PlayMusic(kMusic);
  const float full = LevelOf(kMusic);
  AudioManager::PlaySound(kLevelClear, false);
  AudioManager::PlaySound(kAnswer, false);
  step_frames(15);  // a quarter of a second
  // The music was started first, so it is the front entry however many sounds play over it.
  EXPECT_FLOAT_EQ(heard().front().second, full * AudioManager::kDuckedMusic);
  EXPECT_GT(LevelOf(kLevelClear), LevelOf(kAnswer)) << "the celebration stands over a found word";
  // 15 + 75 frames make the 1.5 s; the 60 after them leave time for the music to rise again.
  step_frames(75);  // the fanfare's 1.5 s are over
  step_frames(60);
  EXPECT_FLOAT_EQ(heard().front().second, full);

  // An answer's chime does not hold the music down, nor does a fanfare nobody hears.
  AudioManager::SetSoundSwitch(false);
  // The muted fanfare would still be a running voice, so ducking has to depend on whether it can
  // be heard.
  AudioManager::PlaySound(kLevelClear, false);
  step_frames(15);
  EXPECT_FLOAT_EQ(heard().front().second, full);
}

TEST_F(AudioManagerTest, AnotherCueTakesOverAfterTheFirstHasSunkAndTheSameCueIsLeftPlaying) {
  make_manager();
  AudioManager::PlayMusic(kMusic);
  const float full = LevelOf(kMusic);
  AudioManager::PlayMusic(kMusic);  // the home screen shown again
  EXPECT_EQ(device.started_keys(), (std::vector<std::string>{"Sounds/4.wav"}));

  AudioManager::PlayMusic(kLevelMusic);
  float lowest = full;
  std::vector<std::string> cues;
  for (int frame = 0; frame < 120; ++frame) {
    step_frames(1);
    for (const auto& [key, volume] : heard()) {
      lowest = std::min(lowest, volume);
      // A key is added only when it differs from the last one seen. Cues sounding together over
      // several frames would alternate here and give more than two entries, so the exact pair
      // below shows they do not overlap that way.
      if (cues.empty() || cues.back() != key) cues.push_back(key);
    }
  }
  EXPECT_EQ(cues, (std::vector<std::string>{"Sounds/4.wav", "Sounds/17.wav"})) << "one after the other";
  EXPECT_GE(lowest, 0.29f * full) << "never a cut to silence";
  EXPECT_FLOAT_EQ(heard().back().second, full);
  // The first cue's voice is gone by now, not merely silent under the second.
  EXPECT_EQ(heard().size(), 1u);
}

TEST_F(AudioManagerTest, TheComboChimesClimbAndTheSwipesNotesStopAtTheTopOne) {
  std::vector<int> ladder;
  for (int combo = 1; combo <= 8; ++combo) ladder.push_back(AudioManager::ComboChime(combo));
  // Combo 1 is the plain answer chime, and from 6 on the last chime repeats. The ids are not
  // consecutive, so they cannot be computed from the combo.
  EXPECT_EQ(ladder, (std::vector<int>{3, 30, 31, 12, 32, 33, 33, 33}));
  const int first = AudioManager::kFirstLetterNote;
  EXPECT_EQ(AudioManager::LetterNote(1), first);
  // The eighth letter reaches the top note, seven above the first; a twelfth stays there.
  EXPECT_EQ(AudioManager::LetterNote(8), first + 7);
  EXPECT_EQ(AudioManager::LetterNote(12), first + 7);
}

TEST_F(AudioManagerTest, SoundOffKeepsASoundAlreadyPlayingAndMutesTheNextOnes) {
  make_manager();
  AudioManager::PlaySound(kAnswer, false);
  AudioManager::SetSoundSwitch(false);
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 0);
  AudioManager::PlaySound(kTap, false);
  // Unlike music, a sound takes its volume when it starts: the answer keeps its level, while the
  // tap still gets a voice, at volume 0.
  EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"Sounds/3.wav", LevelOf(kAnswer)}, {"Sounds/0.wav", 0.0f}}));
  // Music started while sound is off is not affected by the sound switch.
  AudioManager::PlayMusic(kMusic);
  EXPECT_EQ(heard().back(), (std::pair<std::string, float>{"Sounds/4.wav", LevelOf(kMusic)}));
}

TEST_F(AudioManagerTest, StopEndsTheSpinLoopWhicheverListHoldsItAndLeavesOtherClips) {
  make_manager();
  AudioManager::PlaySound(kSpinLoop, true);
  AudioManager::PlayMusic(kSpinLoop);
  AudioManager::PlaySound(kMusic, true);  // another loop, as an effect
  AudioManager::PlaySound(kAnswer, false);
  step_frames(90);  // the spin's one-second clip has looped
  // Four were started, but the half-second answer has ended by 1.5 s; the two spin loops and the
  // other loop remain.
  ASSERT_EQ(heard().size(), 3u);

  AudioManager::Stop(kSpinLoop);
  EXPECT_FALSE(AudioManager::List_SoundAS[0]->is_playing());
  EXPECT_FALSE(AudioManager::List_MusicAS[0]->is_playing());
  // The survivor plays as an effect yet at the level of its own id: loudness follows the clip, not
  // the list holding it.
  EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"Sounds/4.wav", LevelOf(kMusic)}}));
}

struct SwitchCase {
  const char* key;
  bool (*read)();
  void (*write)(bool);
};

// No manager is made here, so reading and writing switches must work on the stored settings alone.
TEST_F(AudioManagerTest, EverySwitchReadsOnOnlyAtExactlyOneAndStoresOneOrZero) {
  const SwitchCase cases[] = {
      {"MusicSwitch", &AudioManager::MusicSwitch, &AudioManager::SetMusicSwitch},
      {"SoundSwitch", &AudioManager::SoundSwitch, &AudioManager::SetSoundSwitch},
      {"Notification", &AudioManager::Notification, &AudioManager::SetNotification},
      {"AudioSwitch", &AudioManager::Switch, &AudioManager::SetSwitch},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.key);
    // An absent key has to be tried before anything is stored, as the default shows only then.
    settings.delete_key(c.key);
    EXPECT_TRUE(c.read());  // absent: on
    for (int stored : {0, 2, -1}) {
      settings.set_int(c.key, stored);
      EXPECT_FALSE(c.read()) << stored;
    }
    settings.set_int(c.key, 1);
    EXPECT_TRUE(c.read());
    c.write(false);
    EXPECT_EQ(settings.get_int(c.key, -1), 0);
    c.write(true);
    EXPECT_EQ(settings.get_int(c.key, -1), 1);
  }
  // The loop left both switches at 1. A stored 2 counts as off, so music reads 0, while sound,
  // with no level stored, reads full.
  settings.set_int("MusicSwitch", 2);
  EXPECT_EQ(AudioManager::MusicVolume(), 0.0f);
  EXPECT_EQ(AudioManager::SoundVolume(), 1.0f);
}

TEST_F(AudioManagerTest, TheMasterSwitchIsAppliedWhenTheManagerWakesAndWhenItIsWritten) {
  // Stored before the manager exists, because this half checks the value read on waking; the later
  // SetSwitch covers the write.
  settings.set_int("AudioSwitch", 0);
  make_manager();
  EXPECT_EQ(mixer.master_volume(), 0.0f);
  EXPECT_EQ(device.master_volume(), 0.0f);
  AudioManager::SetSwitch(true);
  EXPECT_EQ(mixer.master_volume(), 1.0f);
  EXPECT_EQ(settings.get_int("AudioSwitch", -1), 1);
}

TEST_F(AudioManagerTest, WithoutAManagerPlayingDoesNothingAndSwitchesAreStillStored) {
  AudioManager::PlaySound(kAnswer, false);
  AudioManager::PlayMusic(kMusic);
  AudioManager::Stop(kAnswer);
  AudioManager::SetMusicSwitch(false);
  EXPECT_TRUE(device.started_keys().empty());
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);

  AudioManager& manager = make_manager();
  // Destroying the manager must also clear the static instance, otherwise the next PlaySound would
  // reach a dead component.
  world.destroy(manager.game_object());
  step_frames(1);
  EXPECT_EQ(AudioManager::Instance, nullptr);
  AudioManager::PlaySound(kAnswer, false);
  EXPECT_TRUE(device.started_keys().empty());
}

}  // namespace
}  // namespace wordwheel
