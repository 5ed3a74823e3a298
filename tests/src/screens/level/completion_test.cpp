/*
 * Plays levels up to and past their last word and checks what follows: reward coins, saved
 * counters, the end of input, the board's removal and the screen that opens next. A swipe is
 * judged shortly after its release, so tests step to the judgement and then on through the coin
 * flight or the win sequence. Gold is stored at the judgement while the counter on screen waits
 * for the coins. Daily puzzles share this path but are won by points, which a derived fixture sets
 * up.
 */
#include <climits>

#include "src/daily/daily_scene.h"
#include "src/services/analytics/zun_ga.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class CompletionTest : public LevelFixture {
 protected:
  // The daily flag is static and would turn the next test's level into a daily puzzle.
  void TearDown() override { DailyScene::Bo_DailyChallenge = false; }

  // Releases the swipe and steps until the word has just been judged (0.12 s later).
  void ReleaseAndJudge() {
    Release();
    // A little more than the 0.12 s until the judgement, yet short enough to look at the coins
    // while they are in the air.
    RunSeconds(0.14);
  }
  int Stars() {
    int n = 0;
    for (EmptyAnswer* row : Rows())
      for (const auto& cell : row->List_Empty) n += cell->HasStar() ? 1 : 0;
    return n;
  }
};

TEST_F(CompletionTest, TheRewardWordPaysFiveCoinsACellAtOnceCountedInAsItsCoinsArriveAndIsNeverOfferedAgain) {
  WriteData("WordsGameData", "1_3\tw;a;n;d;e;r\tward;wander;warden\n");
  settings.set_int("Gold", 7);
  PlayLevel("1_3");
  // One star for each letter of "wander", the first answer that uses all six letters.
  EXPECT_EQ(Stars(), 6);
  const std::size_t mark = SoundMark();
  PressAndSlide(LettersFor("wander"));
  ReleaseAndJudge();
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{9}));
  EXPECT_EQ(level().FlyingCoinCount(), 6);
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(settings.has_key("LevelReward1_3"));
  // 7 coins plus 6 cells * 5 = 37.
  EXPECT_EQ(settings.get_int("Gold", -1), 37) << "stored with the reward word, before the coins land";
  // The store and the counter disagree on purpose here: about 1.1 s after the judgement the text
  // still shows the old 7, and 0.15 s later the coins have landed and it shows 37.
  RunSeconds(1.1);
  EXPECT_EQ(Find("Game/CoinBoard/Text_Gold")->get_component<engine::Text>()->text(), "7");
  RunSeconds(0.15);
  EXPECT_EQ(settings.get_int("Gold", -1), 37);
  EXPECT_EQ(level().FlyingCoinCount(), 0);
  EXPECT_EQ(Find("Game/CoinBoard/Text_Gold")->get_component<engine::Text>()->text(), "37");

  // A new build of the same level reads the stored LevelReward1_3 mark and puts up no stars.
  BuildHere("1_3");
  EXPECT_EQ(Stars(), 0);
}

// The coins of the reward word are the player's once the word is found: a quit (or a kill) while
// they fly to the counter keeps them, and the next start pays nothing twice.
TEST_F(CompletionTest, AQuitWhileTheRewardCoinsFlyKeepsThemAndPaysThemOnce) {
  WriteData("WordsGameData", "1_3\tw;a;n;d;e;r\tward;wander;warden\n");
  for (const double quit_after_sec : {0.0, 0.6, 1.0}) {
    SCOPED_TRACE(quit_after_sec);
    // Without this the reward mark of the previous pass would keep the stars away, and the pass
    // would pay nothing.
    settings.delete_all();
    settings.set_int("Gold", 7);
    PlayLevel("1_3");
    Spell("wander");
    RunSeconds(quit_after_sec);
    PlayLevel("1_3");  // a quit, and the same level again
    EXPECT_EQ(settings.get_int("Gold", -1), 37);
    EXPECT_EQ(Stars(), 0);
    // Longer than the coin flight, so a second payment would have arrived by now and made the
    // balance 67.
    RunSeconds(2.0);
    EXPECT_EQ(settings.get_int("Gold", -1), 37);
    EXPECT_EQ(Find("Game/CoinBoard/Text_Gold")->get_component<engine::Text>()->text(), "37");
  }
}

// The store clamps what it reads to int, so a stored 99,999,999,999,999 arrives as the largest int.
TEST_F(CompletionTest, AHugeStoredBalanceAndCountersStaySaturatedThroughAHintCoinsAndExtraWords) {
  WriteData("WordsGameData", "1_3\tc;a;t\tcat;act\n");
  WriteData("ExtraWords", "at\nta\n");
  // At the largest int, one more game, hint, extra word or coin would overflow; each of these has
  // to stay where it is.
  for (const char* key : {"Gold", "GameCount", "TipCount", "ExtraWordsCollect"}) settings.set_int(key, INT_MAX);
  PlayLevel("1_3");
  EXPECT_EQ(settings.get_int("GameCount", 0), INT_MAX);
  Spell("at");
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), INT_MAX);
  Spell("cat");  // the reward word: 3 stars of 5 coins arrive over the next second
  RunSeconds(1.3);
  EXPECT_EQ(settings.get_int("Gold", 0), INT_MAX);
  EXPECT_EQ(Find("Game/CoinBoard/Text_Gold")->get_component<engine::Text>()->text(), std::to_string(INT_MAX));
  // "act" is still open, so the level goes on and the hint has a letter to show.
  Tap("Game/Btn_Tip");
  RunSeconds(0.5);
  // The full price of 120 comes off the largest int, which shows that the 15 reward coins before
  // it changed nothing.
  EXPECT_EQ(settings.get_int("Gold", 0), INT_MAX - 120);
  EXPECT_EQ(settings.get_int("TipCount", 0), INT_MAX);
}

TEST_F(CompletionTest, AStarHiddenByAHintStillPaysWhenItsWordIsFound) {
  WriteData("WordsGameData", "1_3\tc;a;t\tcat;act\n");
  // Exactly one hint's price, so the balance is 0 before the word is found.
  settings.set_int("Gold", 120);
  PlayLevel("1_3");
  Tap("Game/Btn_Tip");
  RunSeconds(0.5);
  EXPECT_EQ(Stars(), 2);
  Spell("cat");
  RunSeconds(1.3);
  // All three cells pay, 3 * 5 = 15. Counting the stars still visible would give 10.
  EXPECT_EQ(settings.get_int("Gold", -1), 15);
}

TEST_F(CompletionTest,
       TheWinStopsPlayTakesTheBoardDownAfterOnePointTwoSecondsAndOpensTheClearHalfASecondLater) {
  WriteData("WordsGameData", "1_1\tc;a;t\tcat\n1_2\td;o;g\tdog\n");
  PlayLevel("1_1");
  PressAndSlide(LettersFor("cat"));
  ReleaseAndJudge();
  EXPECT_FALSE(GameScene::Bo_Playing);
  // Fetched before the win sequence goes on, because the shrinking is read from these letters
  // after List_Btn_Letter has been emptied.
  const std::vector<Letter*> letters = Letters();
  // The waits add up from the judgement, about 0.02 s before the first of them. At 1.17 s the
  // board is untouched, at 1.62 s it is shrinking, at 1.67 s the level is still the current scene
  // and at 1.77 s the clear is open: 1.2 + 0.5 = 1.7 lies between the last two.
  RunSeconds(1.15);
  EXPECT_EQ(letters.front()->transform().local_scale().x, 1.0f);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"cat"}));
  RunSeconds(0.45);  // the board shrinks away
  EXPECT_LT(letters.front()->transform().local_scale().x, 0.9f);
  // Both lists are emptied when the removal starts, while the letter objects still exist and
  // shrink.
  EXPECT_TRUE(GameScene::List_EmptyAnswer.empty());
  EXPECT_TRUE(GameScene::List_Btn_Letter.empty());
  RunSeconds(0.05);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  RunSeconds(0.1);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
  EXPECT_TRUE(Letters().empty());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(CompletionTest, PlayTimeCountsFromTheBuildUntilTheWin) {
  WriteData("WordsGameData", "1_1\tc;a;t\tcat\n");
  PlayLevel("1_1");
  EXPECT_GT(ZunGA::LevelPlaySec, 0.9f);  // the panel has been in play for about a second
  EXPECT_LT(ZunGA::LevelPlaySec, 1.1f);
  Spell("cat");
  // Read after the word was judged, so the count must already stand still; a further second may
  // not change it.
  const float at_win = ZunGA::LevelPlaySec;
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(ZunGA::LevelPlaySec, at_win);
  EXPECT_TRUE(lines.contains("T08"));
}

TEST_F(CompletionTest, TheButtonsAndLettersTakeNoInputOnceTheLevelIsWon) {
  WriteData("WordsGameData", "1_1\tc;a;t\tcat;act\n");
  PlayLevel("1_1");
  Spell("cat");
  Spell("act");
  // Taken after the winning word, so that its own sounds are not counted against the taps.
  const std::size_t mark = SoundMark();
  PressAndSlide(LettersFor("ca"));
  // The letters are still on the wheel at this point, but sliding over them must not start a word.
  EXPECT_EQ(GameScene::CurrentWords(), "");
  Release();
  for (const char* button :
       {"Game/Btn_Menu", "Game/Btn_Store", "Game/Btn_Gift", "Game/Btn_FreeCoins", "Game/Btn_Shuffle"})
    Tap(button);
  EXPECT_TRUE(SoundsSince(mark).empty());
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
}

TEST_F(CompletionTest, RateUsOpensOverTheFirstClearOfLevelThreeThree) {
  for (const bool rated : {false, true}) {
    SCOPED_TRACE(rated);
    // Also removes the stored find of "cat", which would otherwise be laid out as found in the
    // second pass.
    settings.delete_all();
    if (rated) settings.set_int("RateUs", 1);
    WriteData("WordsGameData", "3_3\tc;a;t\tcat\n");
    PlayLevel("3_3");
    Spell("cat");
    // Just past the 1.7 s after which the clear opens. The current scene is then the rating dialog
    // if the player has not rated, else the clear itself.
    RunSeconds(1.8);
    EXPECT_EQ(SceneManager::CurrentScene(), rated ? SceneName::Success : SceneName::RateUs);
  }
}

class DailyCompletionTest : public CompletionTest {
 protected:
  // Enters an ordinary level through Play first, then sets the flag and builds the puzzle on the
  // open panel. The flag must come before the build, which chooses the daily rules by it.
  void PlayDaily() {
    PlayLevel("1_1");
    DailyScene::Bo_DailyChallenge = true;
    BuildHere("4_1");  // t, e, a, m: ate, eat, meat, team; the day's first puzzle needs 45 points
  }
  std::string Bar() {
    return Find("Game/DailyScoreObj/Text_DailyScore")->get_component<engine::Text>()->text();
  }
  float Fill() {
    return Find("Game/DailyScoreObj/Img_DailyScore")->get_component<engine::Image>()->fill_amount();
  }
};

TEST_F(DailyCompletionTest, FoundWordsShowTheirRowsAndScoreByLengthTheBarCatchingUpWithTheParticles) {
  PlayDaily();
  EXPECT_EQ(Bar(), "0/45");
  PressAndSlide(LettersFor("meat"));
  ReleaseAndJudge();
  // The score is added at the judgement, while the bar stays at 0/45 until the particles arrive
  // within the next 0.6 s.
  EXPECT_EQ(DailyScene::DailyScore, 25);
  // Rows keep the order of the answers, so "meat" appears third and the words not yet found stay
  // without text.
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"", "", "meat", ""}));
  EXPECT_FALSE(Find("Game/DailyTipObj")->active_self());
  EXPECT_EQ(Bar(), "0/45");
  RunSeconds(0.6);
  EXPECT_EQ(Bar(), "25/45");
  EXPECT_NEAR(Fill(), 25.0f / 45.0f, 1e-5);
  EXPECT_TRUE(GameScene::Bo_Playing);
}

TEST_F(DailyCompletionTest, EachPuzzleOfTheDayNeedsItsOwnTargetOnTheBar) {
  struct Case {
    int cleared_today;
    const char* bar;
  };
  // The number of puzzles cleared today picks the target: with 2 cleared the third puzzle is next
  // and needs 80. The letters are the same in each case.
  for (const Case c : {Case{0, "0/45"}, Case{1, "0/60"}, Case{2, "0/80"}, Case{3, "0/100"}, Case{4, "0/120"}}) {
    SCOPED_TRACE(c.cleared_today);
    // The key is built from the chosen calendar day, so the count belongs to the day being played.
    settings.set_int(DailyScene::DateKey("DailyLv", DailyScene::CalendarYear, DailyScene::CalendarMonth,
                                         DailyScene::ChooseDay),
                     c.cleared_today);
    PlayDaily();
    EXPECT_EQ(Bar(), c.bar);
  }
}

TEST_F(DailyCompletionTest, TheDailyLevelIsWonWhenTheScoreReachesTheTarget) {
  PlayDaily();
  Spell("meat");
  PressAndSlide(LettersFor("eat"));
  ReleaseAndJudge();
  // 25 for "meat" and 20 for "eat" reach 45 exactly, which is enough. "ate" and "team" are still
  // open: a daily puzzle is won by points, not by a full board.
  EXPECT_EQ(DailyScene::DailyScore, 45);
  EXPECT_FALSE(GameScene::Bo_Playing);
  RunSeconds(1.8);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
}

}  // namespace
}  // namespace wordwheel::testing
