// What a player who does not see the board is told (the world's announcer, a screen reader's
// voice): the level as it opens, every judged word, every hint and the win. Played as a player
// plays: words slid over the wheel or typed, the hint button tapped, the daily screen's Play.
#include <string>
#include <vector>

#include "src/daily/daily_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

using Said = std::vector<std::string>;

class AnnouncementsTest : public LevelFixture {
 protected:
  ~AnnouncementsTest() override { DailyScene::Bo_DailyChallenge = false; }

  // What was announced since the last call, in order.
  Said Heard() {
    Said out = announcer.said();
    announcer.clear();
    return out;
  }
  void TypeAndSubmit(const std::string& word) {
    keys.type(word);
    keys.press(engine::KeyCode::Enter);
    Step();
    RunSeconds(0.2);
  }
  void TapHint() {
    Tap("Game/Btn_Tip");
    RunSeconds(0.5);
  }
};

TEST_F(AnnouncementsTest, ALevelOpensWithItsNumberItsLettersOneByOneAndTheWordsToFind) {
  WriteData("chapters", "5\n5\n5\n");
  WriteData("WordsGameData",
            "1_1\tc;a;t\tact;cat\n"
            "3_2\ts;t;a;r;e;d\tstare;tread;rated;dare;star;tear;rate;art;red\n");
  PlayLevel("3_2");
  EXPECT_EQ(Heard(), (Said{"Level 12, 6 letters: S T A R E D, 9 words to find"}));
}

TEST_F(AnnouncementsTest, EveryVerdictIsSaidWhetherTheWordWasSlidOrTypedAndTheLastAnswerClearsTheLevel) {
  // 1_1: c, a, t with the answers act and cat; "at" is a dictionary word of the fixture.
  PlayLevel("1_1");
  EXPECT_EQ(Heard(), (Said{"Level 1, 3 letters: C A T, 2 words to find"}));
  struct Case {
    const char* word;
    bool typed;
    Said said;
  };
  const Case cases[] = {
      {"cat", false, {"CAT found"}},
      {"cat", true, {"already found"}},
      {"at", true, {"bonus word"}},
      {"at", false, {"already found"}},
      {"tca", true, {"not a word"}},
      {"tca", false, {"not a word"}},  // said again: a screen reader must not swallow a repeat
      {"c", false, {}},                // a single letter is a cancelled swipe
      {"act", true, {"ACT found", "Level 1 cleared"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + (c.typed ? " typed" : " slid"));
    if (c.typed)
      TypeAndSubmit(c.word);
    else
      Spell(c.word);
    EXPECT_EQ(Heard(), c.said);
  }
  RunSeconds(1.8);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
  EXPECT_EQ(Heard(), Said{});
}

TEST_F(AnnouncementsTest, AHintSaysWhichLetterItShowedAndWhereAndTheHintThatCompletesAWordSaysItFound) {
  WriteData("WordsGameData", "1_1\tm;e;a;t\tmeat;eat\n");
  settings.set_int("Gold", 4 * GameScene::kHintPrice);
  PlayLevel("1_1");
  Heard();
  TapHint();
  TapHint();
  EXPECT_EQ(Heard(), (Said{"Hint: letter 1 of a 4-letter word is M, so far M",
                           "Hint: letter 2 of a 4-letter word is E, so far M E"}));
  TapHint();
  TapHint();
  EXPECT_EQ(Heard(), (Said{"Hint: letter 3 of a 4-letter word is A, so far M E A", "Hint: MEAT found"}));
  // Without the coins the store opens: it is announced, and nothing is said of the board.
  TapHint();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
  EXPECT_EQ(Heard(), Said{"Store. Enter: Free coins. Escape closes it."});
}

TEST_F(AnnouncementsTest, ABoardLaidOutAgainSaysWhatIsLeftToFind) {
  WriteData("WordsGameData", "1_1\tt;e;a;m\tate;eat;meat;team\n");
  PlayLevel("1_1");
  Spell("eat");
  Start();  // the player quits and comes back
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(1.5);
  EXPECT_EQ(Heard(), (Said{"Level 1, 4 letters: T E A M, 4 words to find", "EAT found",
                           "Level 1, 4 letters: T E A M, 3 of 4 words left to find"}));
}

TEST_F(AnnouncementsTest, ADailyPuzzleIsNamedByItsPlaceInTheDayAndItsDateAndCountsPoints) {
  // The fixture's daily table: 4_1, t, e, a, m; the day's first puzzle needs 45 points.
  PlayDailyPuzzle();
  ASSERT_TRUE(DailyScene::Bo_DailyChallenge);
  EXPECT_EQ(Heard(), (Said{"Daily puzzle 1 of 5, March 15, 4 letters: T E A M, 45 points to score"}));
  Spell("meat");
  Spell("eat");
  EXPECT_EQ(Heard(), (Said{"MEAT found", "EAT found", "Daily puzzle 1 of 5, March 15 cleared"}));
}

}  // namespace
}  // namespace wordwheel::testing
