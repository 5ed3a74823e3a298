// What a player hears while playing a level: a note for each letter of a swipe, climbing as the
// word grows and falling back as a letter is let go; the last word's own sound; and the level clear,
// under which the music sinks and after which it comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/screens/audio/audio_manager.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class LevelSoundsTest : public LevelFixture {
 protected:
  void SetUp() override {
    // The notes of a swipe are heard here; the level-clear fanfare lasts as long as the real one.
    for (int i = 0; i < AudioManager::kLetterNotes; ++i) WriteClip(AudioManager::kFirstLetterNote + i);
    WriteClip(10, 1.8f);
    PlayLevel("1_1");  // c, a, t: "act", "cat"
  }
  // The music's volume now (the levels' cue).
  float Music() {
    for (const auto& player : AudioManager::List_MusicAS)
      if (player && player->is_playing()) return player->volume();
    return -1;
  }
};

TEST_F(LevelSoundsTest, EachLetterOfASwipeIsANoteHigherAndLettingOneGoFallsBackANote) {
  const std::size_t mark = SoundMark();
  const std::vector<Letter*> act = LettersFor("act");
  PressAndSlide(act);
  pointer.move_to(ScreenOf(*act[1]));  // back onto the second letter: the third is let go
  Step();
  const int first = AudioManager::kFirstLetterNote;
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{first, first + 1, first + 2, first + 1}));
  Release();
}

TEST_F(LevelSoundsTest, TheLastWordHasItsOwnSoundAndTheMusicSinksUnderTheLevelClearThenComesBack) {
  RunSeconds(2.0);  // the levels' cue has taken over from the home screen's
  const float music = Music();
  ASSERT_GT(music, 0.0f);
  Spell("act");
  std::size_t mark = SoundMark();
  Spell("cat");
  std::vector<int> heard = SoundsSince(mark);
  const int first = AudioManager::kFirstLetterNote;
  EXPECT_EQ(heard, (std::vector<int>{first, first + 1, first + 2, AudioManager::kLastWord}));

  // The board is taken down and the level-clear panel opens with its fanfare.
  float lowest = music;
  bool cleared = false;
  for (int frame = 0; frame < 120 && !cleared; ++frame) {
    Step();
    const auto& keys = audio_backend.started_keys();
    cleared = std::find(keys.begin() + static_cast<std::ptrdiff_t>(mark), keys.end(), "Sounds/10.wav") !=
              keys.end();
  }
  ASSERT_TRUE(cleared);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, Music());
  }
  EXPECT_NEAR(lowest, music * AudioManager::kDuckedMusic, 0.01f) << "under the fanfare";
  RunSeconds(3.0);  // the fanfare's 1.8 s have passed
  EXPECT_NEAR(Music(), music, 1e-4);
}

}  // namespace
}  // namespace wordwheel::testing
