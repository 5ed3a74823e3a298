/*
 * Plays one short clip ten thousand times on two headless devices, one keeping the key of each
 * start and one only counting them, and expects both to play alike.
 */
#include "engine/audio/headless_audio_backend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HeadlessAudioBackendTest, ACountingDeviceKeepsNoKeysHoweverLongItPlaysAndStillPlaysEachClip) {
  const AudioClip tap{"Sounds/0.wav", 0.25, true};
  HeadlessAudioBackend kept;
  HeadlessAudioBackend counted(HeadlessAudioBackend::StartedKeys::Counted);
  for (int i = 0; i < 10000; ++i) {
    for (HeadlessAudioBackend* device : {&kept, &counted}) {
      const VoiceId voice = device->play(tap, 1.0f, false);
      EXPECT_TRUE(device->is_playing(voice));
      // 0.3 s is past the clip's 0.25 s, so one advance ends the voice before the next round.
      device->advance(0.3f);
      EXPECT_FALSE(device->is_playing(voice));
    }
  }
  EXPECT_EQ(kept.started_keys().size(), 10000u);
  EXPECT_EQ(kept.started_keys().back(), "Sounds/0.wav");
  EXPECT_EQ(kept.started_count(), 10000u);
  EXPECT_TRUE(counted.started_keys().empty());
  EXPECT_EQ(counted.started_count(), 10000u);
  EXPECT_EQ(counted.playing_count(), 0);
}

}  // namespace
}  // namespace engine
