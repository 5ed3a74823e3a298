/*
 * Drives an audio player inside a small world whose mixer plays to a headless device, so no sound
 * hardware is needed. A test starts, stops or alters a player, steps the world in frames of 1/60
 * second, then reads the result from both sides: what the player reports, and what the device
 * holds as voices and started clips. Device, mixer and world belong to the fixture, so each test
 * begins with a device that has started nothing.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kFrameSec = 1.0f / 60;

// Both lengths are whole numbers of frames, 0.5 * 60 = 30 and 0.25 * 60 = 15, so a test can name
// the exact frame on which a sound ends.
const AudioClip kHalfSecond{"Sounds/3.wav", 0.5, true};
const AudioClip kQuarterSecond{"Sounds/9.wav", 0.25, true};

class AudioPlayerTest : public ::testing::Test {
 protected:
  AudioPlayerTest() { mixer.attach_to(world); }

  void step_frames(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSec);
  }
  AudioPlayer& make_player(const AudioClip& clip, GameObject* parent = nullptr) {
    auto& player = world.create("Sound", parent).add_component<AudioPlayer>();
    player.set_clip(clip);
    return player;
  }

  // Declared before the world: players stop their voices while the world tears down.
  HeadlessAudioBackend device;
  // Built from the device, so it has to stay below it: members are constructed in the order they
  // are declared.
  AudioMixer mixer{device};
  World world;
};

TEST_F(AudioPlayerTest, PlaysForTheClipsLengthThenCanBeReused) {
  AudioPlayer& player = make_player(kHalfSecond);
  player.play();
  step_frames(29);
  EXPECT_TRUE(player.is_playing());
  EXPECT_NEAR(player.time_sec(), 29.0 / 60, 1e-6);
  step_frames(1);  // 30 frames of 1/60 s: half a second
  EXPECT_FALSE(player.is_playing());
  EXPECT_EQ(player.time_sec(), 0.0);
  EXPECT_EQ(device.playing_count(), 0);

  player.set_clip(kQuarterSecond);
  player.play();
  EXPECT_TRUE(player.is_playing());
  step_frames(15);
  EXPECT_FALSE(player.is_playing());
  EXPECT_EQ(device.started_keys(), (std::vector<std::string>{"Sounds/3.wav", "Sounds/9.wav"}));
}

// The frame in which play() is called does not count towards the clip. Started in the third update
// and 15 frames long, the sound is still on after 14 more (14/60 = 0.233 s) and ends with the
// 15th; counting the third frame too would end it one frame early.
TEST_F(AudioPlayerTest, AClipStartedDuringAnUpdateCountsFromTheNextFrame) {
  struct StartsOnThirdFrame : Component {
    int frames = 0;
    void update() override {
      if (++frames == 3) game_object().get_component<AudioPlayer>()->play();
    }
  };
  AudioPlayer& player = make_player(kQuarterSecond);
  player.game_object().add_component<StartsOnThirdFrame>();
  step_frames(3);
  EXPECT_TRUE(player.is_playing());
  step_frames(14);
  EXPECT_TRUE(player.is_playing());
  step_frames(1);
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayerTest, ALoopingClipPlaysOnUntilStopped) {
  AudioPlayer& player = make_player(kQuarterSecond);
  player.set_loop(true);
  player.play();
  step_frames(20);  // one loop and a twelfth of a second
  EXPECT_TRUE(player.is_playing());
  EXPECT_NEAR(player.time_sec(), 20.0 / 60 - 0.25, 1e-5);
  // The device is new for this test, so the first sound started on it is voice 1.
  EXPECT_TRUE(device.voice(VoiceId{1})->loop);
  step_frames(600);
  EXPECT_TRUE(player.is_playing());
  player.stop();
  EXPECT_FALSE(player.is_playing());
  EXPECT_EQ(device.playing_count(), 0);
  EXPECT_EQ(device.started_keys().size(), 1u) << "a loop is one start";
}

TEST_F(AudioPlayerTest, PlayingAgainRestartsFromTheBeginning) {
  AudioPlayer& player = make_player(kHalfSecond);
  player.play();
  step_frames(20);
  player.play();
  EXPECT_EQ(player.time_sec(), 0.0);
  // The second play() replaces the first voice instead of sounding beside it, hence 1 and not 2.
  EXPECT_EQ(device.playing_count(), 1);
  // Now 20 + 29 = 49 frames after the first start, which alone would have ended at frame 30.
  step_frames(29);
  EXPECT_TRUE(player.is_playing()) << "the second start counts its own half second";
  step_frames(1);
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayerTest, SoundRunsInRealTimeWhateverTheGameTimeScale) {
  AudioPlayer& player = make_player(kHalfSecond);
  world.time().time_scale = 0.0f;  // the game is paused
  player.play();
  step_frames(30);
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayerTest, VolumesAreClampedAndReachTheDevice) {
  EXPECT_EQ(device.master_volume(), 1.0f);
  struct Case {
    float asked, heard;
  };
  for (const Case c : {Case{0.3f, 0.3f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
    mixer.set_master_volume(c.asked);
    EXPECT_EQ(device.master_volume(), c.heard);
    EXPECT_EQ(mixer.master_volume(), c.heard);
  }
  AudioPlayer& player = make_player(kHalfSecond);
  player.set_volume(0.25f);
  player.play();
  const VoiceId voice{1};
  EXPECT_EQ(device.voice(voice)->volume, 0.25f);
  player.set_volume(1.5f);  // a playing sound follows at once
  EXPECT_EQ(device.voice(voice)->volume, 1.0f);
  EXPECT_EQ(player.volume(), 1.0f);
}

TEST_F(AudioPlayerTest, APlayerThatStopsBeingLiveFallsSilent) {
  GameObject& panel = world.create("Panel");
  AudioPlayer& on_panel = make_player(kHalfSecond, &panel);
  AudioPlayer& destroyed = make_player(kHalfSecond);
  AudioPlayer& disabled = make_player(kHalfSecond);
  for (AudioPlayer* p : {&on_panel, &destroyed, &disabled}) p->play();
  ASSERT_EQ(device.playing_count(), 3);

  // Three ways to stop being live follow: a parent made inactive, the component disabled, the
  // object destroyed.
  panel.set_active(false);
  EXPECT_FALSE(on_panel.is_playing());
  disabled.set_enabled(false);
  EXPECT_FALSE(disabled.is_playing());
  // The player goes with its object, so its silence is read from the device and not from
  // `destroyed`.
  world.destroy(destroyed.game_object());
  step_frames(1);
  EXPECT_EQ(device.playing_count(), 0);

  on_panel.play();  // on an inactive object: nothing
  EXPECT_FALSE(on_panel.is_playing());
  // Still the three starts from above, so the refused play() never reached the device.
  EXPECT_EQ(device.started_keys().size(), 3u);
}

TEST_F(AudioPlayerTest, NothingPlaysForAnInvalidClip) {
  AudioPlayer& player = make_player(AudioClip{"Sounds/missing.wav", 0.0, false});
  player.play();
  EXPECT_FALSE(player.is_playing());
  EXPECT_TRUE(device.started_keys().empty());
}

TEST_F(AudioPlayerTest, ChangingTheClipStopsTheOldSound) {
  AudioPlayer& player = make_player(kHalfSecond);
  player.play();
  // Setting a clip does not start it, so the device is left with no voice at all.
  player.set_clip(kQuarterSecond);
  EXPECT_FALSE(player.is_playing());
  EXPECT_EQ(device.playing_count(), 0);
}

TEST_F(AudioPlayerTest, ACopyKeepsTheSettingsButIsNotPlaying) {
  AudioPlayer& original = make_player(kQuarterSecond);
  original.set_volume(0.5f);
  original.set_loop(true);
  original.play();
  GameObject& copy_object = world.instantiate(original.game_object());
  AudioPlayer& copy = *copy_object.get_component<AudioPlayer>();
  EXPECT_EQ(copy.clip(), kQuarterSecond);
  EXPECT_EQ(copy.volume(), 0.5f);
  EXPECT_TRUE(copy.loop());
  // The settings travel with the copy, the running voice does not.
  EXPECT_FALSE(copy.is_playing());
  EXPECT_TRUE(original.is_playing());
  copy.stop();  // stopping the copy leaves the original's sound alone
  EXPECT_TRUE(original.is_playing());
}

}  // namespace
}  // namespace engine
