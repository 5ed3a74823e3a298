// Captions, played as a player with the sound off: every word judged and the level cleared are said
// in words on the level's toast and the game's toast; with sound on nothing extra is shown.
#include "src/screens/audio/captions.h"

#include <string>
#include <vector>

#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class CaptionsTest : public LevelFixture {
 protected:
  // Level 1_1: the wheel c, a, t; the answers "act" and "cat"; "at" a bonus word.
  void PlayWithSound(bool sound_on, bool master_on = true) {
    settings.set_int("SoundSwitch", sound_on ? 1 : 0);
    settings.set_int("AudioSwitch", master_on ? 1 : 0);
    PlayLevel("1_1");
  }
  // What the level's toast says just after the word is judged.
  std::string SaysAfter(const std::string& word) {
    PressAndSlide(LettersFor(word));
    Release();
    RunSeconds(0.6);  // judged 0.12 s after the release; the toast has faded in
    return Toast();
  }
};

TEST_F(CaptionsTest, WithTheSoundOffEveryWordJudgedIsSaidOnTheLevelsToast) {
  struct Case {
    bool sound_on, master_on;
    std::vector<std::string> said;  // after "tac", "at", "cat"
  };
  const Case cases[] = {
      {false, true, {"Not a word", "Bonus word!", "CAT found"}},
      {true, false, {"Not a word", "Bonus word!", "CAT found"}},  // the whole game's audio off
      // The game's own tip on a word shorter than the level's: no caption beside it.
      {true, true, {"", std::string(GameScene::kTipLength), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sound " << c.sound_on << ", audio " << c.master_on);
    settings.delete_all();
    PlayWithSound(c.sound_on, c.master_on);
    std::vector<std::string> said;
    for (const char* word : {"tac", "at", "cat"}) {
      said.push_back(SaysAfter(word));
      RunSeconds(2.0);  // the toast has gone
    }
    EXPECT_EQ(said, c.said);
  }
}

TEST_F(CaptionsTest, WithTheSoundOffTheLevelClearIsSaidOverTheLevelClearPanel) {
  for (const bool sound_on : {false, true}) {
    SCOPED_TRACE(sound_on ? "sound on" : "sound off");
    settings.delete_all();
    PlayWithSound(sound_on);
    Spell("act");
    Spell("cat");
    std::string said;
    for (int frame = 0; frame < 300 && said.empty(); ++frame) {
      Step();
      if (SceneManager::CurrentScene() == SceneName::Success) said = ToastSays();
    }
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
    EXPECT_EQ(said, sound_on ? "" : "Level cleared!");
  }
}

}  // namespace
}  // namespace wordwheel::testing
