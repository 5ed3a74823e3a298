#include "app/sdl/sdl_audio_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app::sdl {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of a quiet tone.
void write_wav(const fs::path& file, double seconds) {
  const int rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  fs::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + samples * 2);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, rate);
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) u16(o, static_cast<std::uint16_t>((i % 50) * 40));
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ww_audio_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    write_wav(root / "Sounds/long.wav", 5.0);
    write_wav(root / "Sounds/short.wav", 0.05);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(root);
  }
  fs::path root;
  engine::Log log;
  engine::CaptureSink& lines = log.add_sink<engine::CaptureSink>();
};

TEST_F(SdlAudioBackendTest, OnADeviceVoicesPlayStopAndAStoppedVoiceStaysStopped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Assets assets(root, log);
  SdlAudioBackend device(assets, log);
  ASSERT_TRUE(device.has_device());
  const engine::VoiceId music = device.play(assets.audio_clip("Sounds/long.wav"), 1.0f, true);
  const engine::VoiceId tap = device.play(assets.audio_clip("Sounds/long.wav"), 0.5f, false);
  ASSERT_TRUE(music);
  ASSERT_TRUE(tap);
  EXPECT_NE(music, tap);
  EXPECT_TRUE(device.is_playing(music));
  EXPECT_TRUE(device.is_playing(tap));
  device.stop(tap);
  EXPECT_FALSE(device.is_playing(tap));
  EXPECT_TRUE(device.is_playing(music));
  // A new voice may take the stopped one's channel; the old id must not come back to life.
  const engine::VoiceId next = device.play(assets.audio_clip("Sounds/long.wav"), 1.0f, false);
  EXPECT_TRUE(device.is_playing(next));
  EXPECT_FALSE(device.is_playing(tap));
  EXPECT_FALSE(device.is_playing(engine::VoiceId{}));
  EXPECT_FALSE(device.is_playing(engine::VoiceId{9999}));
  device.stop(engine::VoiceId{9999});  // harmless
  device.set_volume(engine::VoiceId{9999}, 0.3f);
}

// Bytes the heap hands out now, big blocks included.
std::size_t heap_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

TEST_F(SdlAudioBackendTest, ADecodedClipHoldsItsSamplesInTheDeviceFormatAndNoMore) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Assets assets(root, log);
  SdlAudioBackend device(assets, log);
  ASSERT_TRUE(device.has_device());
  {
    const std::size_t before = heap_in_use();
    std::vector<char> probe(1 << 20, 1);
    if (heap_in_use() < before + probe.size()) GTEST_SKIP() << "the heap's figures are not kept here";
  }
  const std::size_t before = heap_in_use();
  const engine::VoiceId voice = device.play(assets.audio_clip("Sounds/long.wav"), 1.0f, false);
  ASSERT_TRUE(voice);
  EXPECT_TRUE(device.is_playing(voice));
  // Five seconds of 22,050 Hz mono become 44,100 Hz float mono: 882,000 bytes (a stereo device
  // would hold twice that). The converter works in a buffer several times that size, which must not
  // stay with the clip.
  const double device_bytes = 5.0 * 44100 * 4;
  EXPECT_LT(static_cast<double>(heap_in_use() - before), device_bytes * 1.5);
}

TEST_F(SdlAudioBackendTest, MusicStreamsFromItsFileAndALongClipBesideItDecodesAwayFromTheFrame) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  write_wav(root / "Sounds/music.wav", 12.0);  // 529 KB: a long clip
  engine::Assets assets(root, log);
  SdlAudioBackend device(assets, log);
  ASSERT_TRUE(device.has_device());
  const std::size_t before = heap_in_use();
  const engine::VoiceId music = device.play(assets.audio_clip("Sounds/music.wav"), 0.5f, true);
  ASSERT_TRUE(music);
  EXPECT_TRUE(device.is_playing(music));
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "the first long voice is on the music player";
  // Streamed: 12 s decoded whole would be over a megabyte at the device's rate.
  EXPECT_LT(static_cast<double>(heap_in_use() - before), 256.0 * 1024);

  // The player has one stream: more voices of a long clip are decoded on a worker, and the game
  // sees them playing from the start, decoded or not; one it stops never starts.
  const engine::VoiceId again = device.play(assets.audio_clip("Sounds/music.wav"), 1.0f, false);
  const engine::VoiceId stopped = device.play(assets.audio_clip("Sounds/music.wav"), 1.0f, false);
  ASSERT_TRUE(again);
  EXPECT_NE(music, again);
  EXPECT_TRUE(device.is_playing(again));
  device.stop(stopped);
  EXPECT_FALSE(device.is_playing(stopped));
  for (int frame = 0; frame < 240 && Mix_Playing(-1) < 1; ++frame) {
    device.advance(1.0f / 60);
    SDL_Delay(8);
  }
  EXPECT_EQ(Mix_Playing(-1), 1) << "the voice not stopped plays on a channel once decoded";
  EXPECT_TRUE(device.is_playing(music));
  EXPECT_TRUE(device.is_playing(again));
  EXPECT_FALSE(device.is_playing(stopped));

  device.set_volume(music, 0.25f);
  device.set_master_volume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.25f * 0.5f * MIX_MAX_VOLUME + 0.5f))
      << "the master volume reaches the stream too";
  device.stop(music);
  device.advance(1.0f / 60);
  EXPECT_FALSE(device.is_playing(music));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  // Decoded once, the clip now plays from memory like a short one.
  const engine::VoiceId next = device.play(assets.audio_clip("Sounds/music.wav"), 1.0f, false);
  EXPECT_TRUE(device.is_playing(next));
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 0);
}

TEST_F(SdlAudioBackendTest, AMissingClipPlaysNothingAndIsNotAnError) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Assets assets(root, log);
  SdlAudioBackend device(assets, log);
  EXPECT_FALSE(device.play(assets.audio_clip("Sounds/none.wav"), 1.0f, false));
}

TEST_F(SdlAudioBackendTest, WithoutASoundDeviceItSaysSoOnceAndVoicesStillLastTheirLength) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Assets assets(root, log);
  SdlAudioBackend device(assets, log);
  EXPECT_FALSE(device.has_device());
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(lines.contains("playing silently"));
  const engine::VoiceId tap = device.play(assets.audio_clip("Sounds/short.wav"), 1.0f, false);
  ASSERT_TRUE(tap);
  EXPECT_TRUE(device.is_playing(tap));
  device.advance(0.1f);
  EXPECT_FALSE(device.is_playing(tap)) << "the game reuses a player once its sound would have ended";
}

}  // namespace
}  // namespace app::sdl
