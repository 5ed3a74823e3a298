#include <functional>

#include "engine/ui/animation.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// Five answers on t, e, a, m; the fixture's dictionary holds the extra words "at", "ta", "me",
// "ma" and "em".
constexpr const char* kTeam = "1_1\tt;e;a;m\tate;eat;tea;meat;team\n1_2\ta;t;x\ttax\n";

class JudgeTest : public LevelFixture {
 protected:
  void SetUp() override {
    WriteData("WordsGameData", kTeam);
    PlayLevel("1_1");
  }
  // Spells and releases, reading the word display's mark at the release and the toast as it
  // fades in.
  struct AtRelease {
    // -1 is no verdict, 0 a new answer, 1 a word that is not known, 2 an answer found before and 3
    // an extra word, whether new or repeated.
    int mark;
    std::string toast;
  };
  AtRelease SpellReading(const std::string& word) {
    PressAndSlide(LettersFor(word));
    Release();
    // Has to be read before time runs on: the judgement ends after 0.12 s, and the wait below goes
    // past that.
    const int mark = level().DisplayMark();
    RunSeconds(0.2);
    return {mark, Toast()};
  }
  std::string ComboPicture() { return Find("Game/Img_Combo")->get_component<engine::Image>()->sprite().key; }
  bool ComboBoardShown() { return Find("Game/Img_ComboBoard")->get_component<engine::Image>()->enabled(); }
  bool ComboPlaying() { return level().ComboAnim->is_playing(); }
};

TEST_F(JudgeTest, AOneLetterReleaseIsACancelledSwipe) {
  const std::size_t mark = SoundMark();
  const AtRelease seen = SpellReading("t");
  EXPECT_EQ(seen.mark, -1);
  EXPECT_EQ(seen.toast, "");
  EXPECT_TRUE(SoundsSince(mark).empty());
  EXPECT_EQ(GameScene::CurrentWords(), "");
  EXPECT_FALSE(GameScene::Bo_ConnectWords());
  // npos means the row holds nothing but '_', so no letter is showing.
  for (const std::string& row : RowTexts()) EXPECT_EQ(row.find_first_not_of('_'), std::string::npos);
}

TEST_F(JudgeTest, ANewAnswerFillsItsFirstRowAndARepeatOnlySaysSo) {
  std::size_t mark = SoundMark();
  AtRelease seen = SpellReading("eat");
  EXPECT_EQ(seen.mark, 0);
  EXPECT_EQ(seen.toast, "");
  // Rows follow the order of the level data, so "eat" lands in the second one.
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "eat", "___", "____", "____"}));
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{3}));
  EXPECT_EQ(level().combo, 1);

  mark = SoundMark();
  seen = SpellReading("eat");
  EXPECT_EQ(seen.mark, 2);
  EXPECT_EQ(seen.toast, GameScene::kTipFoundAlready);
  EXPECT_TRUE(SoundsSince(mark).empty());
  // A repeated answer neither lengthens the chain nor breaks it.
  EXPECT_EQ(level().combo, 1);
}

TEST_F(JudgeTest, AShortWordShowsTheLengthMessageAndAFoundBonusWordItsOwnInItsPlace) {
  std::size_t mark = SoundMark();
  AtRelease seen = SpellReading("at");
  EXPECT_EQ(seen.mark, 3);
  EXPECT_EQ(seen.toast, GameScene::kTipLength);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{9}));
  // The key is "Extra" followed by the word. Its value turns to 1 on the first find, which is why
  // the second find leaves the total alone.
  EXPECT_EQ(settings.get_int("Extraat", -1), 1);
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);

  mark = SoundMark();
  seen = SpellReading("at");
  EXPECT_EQ(seen.mark, 3);
  EXPECT_EQ(seen.toast, GameScene::kTipBonusAlready);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{11}));
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);
}

TEST_F(JudgeTest, AnExtraWordCountsOncePerPlayerWhicheverLevelFindsItAgain) {
  SpellReading("at");
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);
  // Level 1_2 also has an a and a t, so the same word can be spelled there. The find is kept in
  // the settings and not with the level.
  BuildHere("1_2");
  const std::size_t mark = SoundMark();
  const AtRelease seen = SpellReading("at");
  EXPECT_EQ(seen.toast, GameScene::kTipBonusAlready);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{11}));
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);
}

TEST_F(JudgeTest, OnANewInstallEveryDictionaryWordCountsFromTheFirstFrameAndOnlyOnce) {
  // A dictionary whose stored copy (ten entries a frame) needs over eight seconds to reach "ma".
  std::string words;
  // At ten entries a frame these 5000 fillers take 500 frames, so "ma" at the end is still not
  // copied when the level is ready to play.
  for (int i = 0; i < 5000; ++i) words += "zq" + std::to_string(i) + "\n";
  WriteData("ExtraWords", words + "ma\n");
  // SetUp has already run a game on these settings; wiping them makes the next start a first one.
  settings.delete_all();
  PlayLevel("1_1");
  ASSERT_FALSE(settings.has_key("Extrama"));  // the copy has not reached it

  std::size_t mark = SoundMark();
  AtRelease seen = SpellReading("ma");
  EXPECT_EQ(seen.mark, 3);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{9}));
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);
  EXPECT_EQ(settings.get_int("Extrama", -1), 1);

  mark = SoundMark();
  seen = SpellReading("ma");
  EXPECT_EQ(seen.toast, GameScene::kTipBonusAlready);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{11}));

  RunSeconds(10);  // the copy walks past "ma" and ends
  EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 5002);
  // The copy must leave the mark of a word found ahead of it at 1. Resetting it would let the
  // player collect "ma" a second time.
  EXPECT_EQ(settings.get_int("Extrama", -1), 1);
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 1);
}

TEST_F(JudgeTest, ANewExtraWordFliesFromTheDisplayIntoThePrizeBoxAndIsGone) {
  SpellReading("ma");
  engine::GameObject* flying = Find("Game/FlyingWord");
  ASSERT_NE(flying, nullptr);
  RunSeconds(1.6);
  EXPECT_EQ(Find("Game/FlyingWord"), nullptr);
}

// What the word display says over its mark at the release, as a player reads it, and that it
// goes with the word.
TEST_F(JudgeTest, TheWordDisplaySaysItsVerdictInAMarkOrAWordNotByItsHueAlone) {
  settings.set_int("Extrama", 1);  // a bonus word this player found in an earlier level
  struct Case {
    const char* word;
    const char* verdict;
  };
  const Case cases[] = {
      {"eat", "\u2713"},           // a new answer: ✓
      {"eat", "already found"},    // the same again
      {"at", "Bonus!"},            // a new bonus word
      {"at", "already found"},     // the same again
      {"ma", "already found"},     // a bonus word found in another level
      {"tae", "\u2717"},           // no word: ✗
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    PressAndSlide(LettersFor(c.word));
    Release();
    engine::GameObject* verdict = Find("Game/ConnectWordsImg/Verdict");
    ASSERT_NE(verdict, nullptr);
    EXPECT_TRUE(verdict->active_in_hierarchy());
    EXPECT_EQ(verdict->get_component_in_children<engine::Text>()->text(), c.verdict);
    RunSeconds(0.2);
    EXPECT_FALSE(verdict->active_in_hierarchy()) << "the verdict stays after its word is gone";
  }
}

TEST_F(JudgeTest, ANewBonusWordFliesToThePrizeBoxSayingBonus) {
  Spell("at");
  engine::GameObject* flying = Find("Game/FlyingWord");
  ASSERT_NE(flying, nullptr);
  engine::GameObject* verdict = flying->find("Verdict");
  ASSERT_NE(verdict, nullptr);
  EXPECT_TRUE(verdict->active_in_hierarchy());
  EXPECT_EQ(verdict->get_component_in_children<engine::Text>()->text(), "Bonus!");
}

TEST_F(JudgeTest, ANonWordShakesTheChosenLettersAndEndsTheChain) {
  SpellReading("eat");
  EXPECT_EQ(level().combo, 1);
  // The letters are kept so that the same ones can be checked for shaking after the release.
  const std::vector<Letter*> path = LettersFor("mat");
  PressAndSlide(path);
  Release();
  EXPECT_EQ(level().DisplayMark(), 1);
  // Just past the 0.12 s of judging, while the shake is still running.
  RunSeconds(0.15);
  for (Letter* l : path) EXPECT_TRUE(l->ShakeAnim->is_playing());
  EXPECT_EQ(level().combo, 0);
  EXPECT_EQ(audio_backend.started_keys().back(), "Sounds/11.wav");
}

TEST_F(JudgeTest, QuickCorrectWordsBuildAChainShownFromTheSecondWord) {
  std::size_t mark = SoundMark();
  SpellReading("eat");
  EXPECT_FALSE(ComboPlaying());
  RunSeconds(1.8);  // about 2 s after the first word
  SpellReading("ta");
  EXPECT_EQ(ComboPicture(), "Combo/1.png");
  EXPECT_TRUE(ComboPlaying());
  RunSeconds(2.3);
  SpellReading("tea");
  EXPECT_EQ(ComboPicture(), "Combo/2.png");
  EXPECT_FALSE(ComboBoardShown());
  // Each answer's chime a rung higher than the last; the reward word has its coin.
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{3, 9, 31}));

  mark = SoundMark();
  SpellReading("ate");
  EXPECT_EQ(ComboPicture(), "Combo/3.png");
  EXPECT_TRUE(ComboBoardShown());
  SpellReading("me");
  EXPECT_EQ(ComboPicture(), "Combo/4.png");
  SpellReading("meat");
  EXPECT_EQ(ComboPicture(), "Combo/4.png");
  EXPECT_EQ(level().combo, 6);
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{12, 9, 33}));
}

TEST_F(JudgeTest, MoreThanThreeSecondsWithoutACorrectWordEndsTheChain) {
  SpellReading("eat");
  RunSeconds(3.1);
  EXPECT_EQ(level().combo, 0);
  SpellReading("tea");
  EXPECT_EQ(level().combo, 1);
  EXPECT_FALSE(ComboPlaying());
  // A chain of one has no picture, and the ended chain had not reached a second word either.
  EXPECT_EQ(ComboPicture(), "");
}

// However a chain of four ends, its glowing board goes with it and does not stay behind the
// level-clear panel or come back with the next level.
TEST_F(JudgeTest, TheComboBoardLeavesTheScreenWhenTheChainEnds) {
  struct Case {
    const char* how;
    std::function<void()> end_chain;
  };
  const Case cases[] = {
      {"three seconds pass", [&] { RunSeconds(3.1); }},
      {"a wrong word", [&] { SpellReading("mat"); }},
      {"the next level is built", [&] { BuildHere("1_2"); }},
      {"the last answer wins the level",
       [&] {
         SpellReading("team");
         RunSeconds(1.8);  // the board is taken down and the level-clear panel opens
         EXPECT_TRUE(Find("Success")->active_self());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    settings.delete_all();  // a new player each time: no finds of the last case on the board
    PlayLevel("1_1");
    for (const char* word : {"eat", "tea", "ate", "meat"}) SpellReading(word);
    ASSERT_TRUE(ComboBoardShown());
    c.end_chain();
    EXPECT_FALSE(ComboBoardShown());
  }
}

TEST_F(JudgeTest, GoingToTheBackgroundInTheMiddleOfASwipeJudgesTheWordAtOnce) {
  PressAndSlide(LettersFor("tea"));
  // No frame runs between this and the checks below, so the word has to be judged inside the event
  // itself.
  ZunAppReceiver::ApplicationDidEnterBackground.raise();
  EXPECT_EQ(RowTexts()[2], "tea");
  EXPECT_EQ(GameScene::CurrentWords(), "");
  EXPECT_FALSE(GameScene::Bo_ConnectWords());
  // The finger lifts after the word has gone, so this release has nothing left to judge.
  Release();
  RunSeconds(0.2);
  EXPECT_EQ(level().combo, 1);
}

// With no letters chosen the event must not act as a release: no sound starts and the running
// chain is kept.
TEST_F(JudgeTest, GoingToTheBackgroundWhileIdleJudgesNothing) {
  SpellReading("eat");
  const std::size_t mark = SoundMark();
  ZunAppReceiver::ApplicationDidEnterBackground.raise();
  EXPECT_TRUE(SoundsSince(mark).empty());
  EXPECT_EQ(level().combo, 1);
}

}  // namespace
}  // namespace wordwheel::testing
