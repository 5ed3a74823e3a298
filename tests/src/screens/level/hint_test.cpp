/*
 * Checks what a hint costs, which letter it reveals and which screen the player ends on, with each
 * board read back as text. The word data and the balance go in before the game starts; then a hint
 * is taken and the rows, the stored gold and hint count, and the top scene are compared. Settings
 * outlive a restart inside one test, so the loops that start the game again wipe them first.
 */
#include "src/daily/daily_scene.h"
#include "src/services/analytics/zun_ga.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class HintTest : public LevelFixture {
 protected:
  // Data and gold must be written before PlayLevel, which starts the game. The data must hold a
  // level "1_1", because that is the one played.
  void PlayWithGold(const std::string& levels, int gold) {
    WriteData("WordsGameData", levels);
    settings.set_int("Gold", gold);
    PlayLevel("1_1");
  }
  // The half second lets the outcome settle, be it a revealed letter or a store that has opened,
  // before a test reads it.
  void TapHint() {
    Tap("Game/Btn_Tip");
    RunSeconds(0.5);
  }
  // Neither index is checked: both must exist on the present board, with rows counted in the order
  // of Rows(). Fetch the cell again after a rebuild.
  Empty& Cell(int row, int cell) {
    return *Rows()[static_cast<std::size_t>(row)]->List_Empty[static_cast<std::size_t>(cell)];
  }
};

TEST_F(HintTest, AFourLetterWordTakesThreeHintsForItsLettersAndAFourthCompletesItAndWins) {
  // 480 coins pay for exactly four hints at 120 each, so three leave 120 and the fourth leaves 0.
  PlayWithGold("1_1\tm;e;a;t\tmeat\n", 480);
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"m___"}));
  TapHint();
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"mea_"}));
  // A hinted letter stays a little small until its word is found, drawn as a hint (underlined,
  // without a found letter's tile: its shape tells it, not only its colour).
  EXPECT_FLOAT_EQ(Cell(0, 0).Img_Word->alpha(), Empty::kTipAlpha);
  EXPECT_NEAR(Cell(0, 0).Img_Word->transform().local_scale().x, 0.9f, 1e-4);
  EXPECT_TRUE(Cell(0, 0).IsHinted());
  // The default of -1 keeps a missing balance from passing as a real one, which matters where 0 is
  // expected.
  EXPECT_EQ(settings.get_int("Gold", -1), 120);
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"meat"}));
  EXPECT_FLOAT_EQ(Cell(0, 0).Img_Word->alpha(), 1.0f);
  EXPECT_FALSE(Cell(0, 0).IsHinted());
  EXPECT_EQ(settings.get_int("Gold", -1), 0);
  EXPECT_EQ(settings.get_int("TipCount", 0), 4);
  EXPECT_EQ(ZunGA::LevelHintCoins, 480);
  // Play stops as soon as the last word is complete; the level-clear scene is only looked for
  // after a further wait.
  EXPECT_FALSE(GameScene::Bo_Playing);
  RunSeconds(1.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Success);
}

TEST_F(HintTest, ATwoLetterWordShowsItsFirstLetterThenIsCompleted) {
  PlayWithGold("1_1\ta;t;e\tat;tea\n", 240);
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"a_", "___"}));
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"at", "___"}));
  // "tea" is still open, so completing "at" must not end the level.
  EXPECT_TRUE(GameScene::Bo_Playing);
}

TEST_F(HintTest, AHintCostsExactlyOneHundredAndTwentyCoinsOrSendsThePlayerToTheStore) {
  struct Case {
    int gold;
    int gold_after;
    std::string row;
    SceneName on_top;
  };
  // The two sides of the price: with 119 the balance and the row stay untouched and the store
  // opens; with 120 the hint is given and nothing is left.
  for (const Case& c : {Case{119, 119, "___", SceneName::Shop}, Case{120, 0, "c__", SceneName::Game}}) {
    SCOPED_TRACE(c.gold);
    settings.delete_all();
    PlayWithGold("1_1\tc;a;t\tcat\n", c.gold);
    TapHint();
    EXPECT_EQ(settings.get_int("Gold", -1), c.gold_after);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{c.row}));
    EXPECT_EQ(SceneManager::CurrentScene(), c.on_top);
  }
}

TEST_F(HintTest, TheStoreOpenedForAHintOffersAFreeHintOncePerLevelUntilItsVideoIsStarted) {
  PlayWithGold("1_1\tc;a;t\tcat\n", 0);
  TapHint();
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
  Tap("Shop/Board/Close");
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::FreeTipTip);
  EXPECT_FALSE(GameScene::b_TipOpen);
  SceneManager::instance->CloseScene(SceneName::FreeTipTip);
  RunSeconds(0.5);

  // Set by hand so that no video has to play; with the flag cleared, closing the store leads
  // straight back to the level.
  level().b_firstFreeTip = false;  // what the offer's Watch does when the player starts the video
  TapHint();
  Tap("Shop/Board/Close");
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);

  // The next build arms the offer again.
  BuildHere("1_1");
  TapHint();
  Tap("Shop/Board/Close");
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::FreeTipTip);
}

TEST_F(HintTest, AFreeHintCostsNothingWhateverTheBalance) {
  PlayWithGold("1_1\tc;a;t\tcat\n", 0);
  // Called directly instead of through the button, with a balance of 0 that could not pay. The
  // hint still counts in TipCount but adds nothing to the coins spent.
  level().Tip(true);
  RunSeconds(0.5);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"c__"}));
  EXPECT_EQ(settings.get_int("Gold", -1), 0);
  EXPECT_EQ(settings.get_int("TipCount", 0), 1);
  EXPECT_EQ(ZunGA::LevelHintCoins, 0);
}

TEST_F(HintTest, HintsGoDownTheFirstColumnThenTheSecondSkippingWordsFoundBySwiping) {
  // 1200 coins cover ten hints and five are used, so the store never interrupts the sequence.
  PlayWithGold("1_1\tt;e;a;m\tate;eat;tea;meat;team\n", 1200);
  Spell("ate");
  TapHint();
  TapHint();
  TapHint();  // completes "eat"
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"ate", "eat", "t__", "____", "____"}));
  Spell("tea");
  // "tea" was hinted as far as "t__" and then swiped, so the next hint moves on to "meat" and
  // shows its "m".
  TapHint();
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"ate", "eat", "tea", "m___", "____"}));
}

TEST_F(HintTest, AHintedCellPlaysItsHintAnimationInARegularLevelOnly) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily);
    settings.delete_all();
    PlayWithGold("1_1\tc;a;t\tcat\n", 120);
    DailyScene::Bo_DailyChallenge = daily;
    // The flag is set before this build, so the board is laid out with the daily challenge already
    // on.
    if (daily) BuildHere("4_1");
    TapHint();
    Empty& cell = Cell(0, 0);
    EXPECT_TRUE(cell.IsShown());
    EXPECT_NEAR(cell.Img_Word->transform().local_scale().x, 0.9f, 1e-4);
    engine::GameObject* anim = cell.game_object().find("Anim");
    // In a daily level both a missing "Anim" child and an inactive one pass; a regular level needs
    // it present and active.
    EXPECT_EQ(anim && anim->active_self(), !daily);
    // The flag is static and would carry over into later tests if left on.
    DailyScene::Bo_DailyChallenge = false;
  }
}

TEST_F(HintTest, AShownLetterLiesOverItsStarAndHaloAndUnderTheBurstOfItsFind) {
  for (const bool hinted_first : {false, true}) {
    SCOPED_TRACE(hinted_first ? "hinted, then found" : "found");
    settings.delete_all();
    // Level 3 is a reward level: every cell of "cat" carries a star.
    WriteData("WordsGameData", "1_3\tc;a;t\tcat\n");
    settings.set_int("Gold", 120);
    PlayLevel("1_3");
    if (hinted_first) TapHint();
    Spell("cat");
    ASSERT_EQ(Rows().size(), 1u);
    for (const auto& handle : Rows()[0]->List_Empty) {
      const engine::GameObject& cell = handle->game_object();
      // Children are drawn in their order: a later one lies over an earlier one.
      const auto place = [&cell](const char* name) {
        const engine::GameObject* child = cell.find(name);
        // A missing child gives -1, so "Word" counts as above an "Anim" that was never made.
        // "Star" and "Ef_Star" cannot slip through this way: one is checked against 0, the other
        // must exceed the place of "Word".
        return child ? child->sibling_index() : -1;
      };
      SCOPED_TRACE(handle->Answer);
      ASSERT_GE(place("Word"), 0);
      EXPECT_GT(place("Word"), place("Star"));
      EXPECT_GE(place("Star"), 0);
      EXPECT_GT(place("Word"), place("Anim"));
      EXPECT_GT(place("Ef_Star"), place("Word"));
    }
    // One hint was bought, so only the first cell can tell the two passes apart.
    EXPECT_EQ(Cell(0, 0).game_object().find("Anim") != nullptr, hinted_first);
  }
}

TEST_F(HintTest, TheHintDoesNothingOnceTheLevelIsWon) {
  // 240 coins would pay for two hints, so an unchanged balance shows that the won level stopped
  // the hint, not a lack of gold.
  PlayWithGold("1_1\tc;a;t\tcat\n", 240);
  Spell("cat");
  TapHint();
  EXPECT_EQ(settings.get_int("Gold", -1), 240);
  EXPECT_EQ(settings.get_int("TipCount", 0), 0);
}

}  // namespace
}  // namespace wordwheel::testing
