// The meaning card: opened by a tap on a found answer row, closed by a tap, and what it says.
#include "src/screens/meaning_card_scene.h"

#include "engine/ui/text.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// The three tab-separated fields are the level, its letters and its answers. "ass" is an answer
// with no line in kMeanings, which gives the tests one word without a meaning.
constexpr const char* kCardLevel = "1_1\tl;a;s;s;e;s\tlasses;sea;ass\n";
// As the baker writes it: word, lemma, part of speech, senses.
constexpr const char* kMeanings =
    "# a note line\n"
    "lasses\tlass\tnoun\ta girl or young woman who is unmarried\n"
    "sea\tsea\tnoun\ta division of an ocean\tanything apparently limitless in quantity or volume\n";

class MeaningCardTest : public LevelFixture {
 protected:
  // Both data files must be in place before PlayLevel starts the level that uses them.
  void SetUp() override {
    WriteData("WordsGameData", kCardLevel);
    WriteData("meanings", kMeanings);
    PlayLevel("1_1");
  }
  EmptyAnswer* RowOf(const std::string& answer) {
    for (EmptyAnswer* row : Rows())
      if (row->Answer == answer) return row;
    return nullptr;
  }
  // Taps the last cell of the row and waits half a second for a card to open. A failed ASSERT here
  // leaves only this helper, so the calling test still runs its own checks.
  void TapRow(const std::string& answer) {
    EmptyAnswer* row = RowOf(answer);
    ASSERT_NE(row, nullptr) << answer;
    ASSERT_FALSE(row->List_Empty.empty());
    const engine::Vec3 cell = row->List_Empty.back()->transform().position();
    TapWorld({cell.x, cell.y});
    RunSeconds(0.5);
  }
  // Open means two things at once: the object is active and the card is the newest entry of
  // SceneList. An object that is merely inactive after closing therefore counts as closed.
  bool CardOpen() {
    engine::GameObject* card = Find("MeaningCard");
    return card && card->active_in_hierarchy() && SceneManager::SceneList.back() == SceneName::MeaningCard;
  }
  // `path` is relative to the card's board. The lookup is not checked for null, so call it once
  // CardOpen has held.
  std::string TextOf(const std::string& path) {
    return Find("MeaningCard/Board/" + path)->get_component<engine::Text>()->text();
  }
};

TEST_F(MeaningCardTest, ATapOnAFoundRowOpensItsWordsCardAndATapClosesIt) {
  Spell("lasses");
  TapRow("lasses");
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(TextOf("Title"), "LASSES");
  // The lemma "lass" differs from the word "lasses", so it is named after the part of speech. For
  // "sea" the two are equal and the line is just "noun".
  EXPECT_EQ(TextOf("Text_Kind"), "noun, a form of lass");
  EXPECT_EQ(TextOf("Text_Senses"), "a girl or young woman who is unmarried");
  TapWorld({0, -4});  // beside the board
  RunSeconds(0.5);
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Game);
  // And play goes on as before.
  Spell("sea");
  TapRow("sea");
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(TextOf("Text_Kind"), "noun");
  // Two senses are numbered, one to a line, while the single sense of "lasses" above stands
  // without a number.
  EXPECT_EQ(TextOf("Text_Senses"),
            "1. a division of an ocean\n2. anything apparently limitless in quantity or volume");
  TapWorld({0, 0.4f});  // on the board itself
  RunSeconds(0.5);
  EXPECT_FALSE(CardOpen());
}

TEST_F(MeaningCardTest, ATapOnARowStillToFindOpensNothing) {
  TapRow("sea");
  EXPECT_FALSE(CardOpen());
  // Not even one a hint has begun to show: the card would give the answer away.
  level().Tip(true);
  RunSeconds(0.5);
  // Every row is tried, so the check holds whichever row the hint picked.
  for (const char* answer : {"lasses", "sea", "ass"}) {
    TapRow(answer);
    EXPECT_FALSE(CardOpen()) << answer;
  }
}

TEST_F(MeaningCardTest, ATapOnTheBoardOfAWonLevelOpensNothingAndTheLevelClearComes) {
  Spell("sea");
  Spell("ass");
  Spell("lasses");
  // "lasses" was the last answer, so its row is found but the level is already won when the tap
  // lands. The same tap opens the card while answers remain.
  TapRow("lasses");
  EXPECT_FALSE(CardOpen());
  RunSeconds(2.5);
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Success);
}

TEST_F(MeaningCardTest, AWordWithoutAMeaningSaysSoPlainly) {
  Spell("ass");
  TapRow("ass");
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(TextOf("Title"), "ASS");
  EXPECT_EQ(TextOf("Text_Kind"), "");
  EXPECT_EQ(TextOf("Text_Senses"), MeaningCardScene::kNoMeaning);
}

TEST_F(MeaningCardTest, EscapeClosesTheCard) {
  Spell("sea");
  TapRow("sea");
  ASSERT_TRUE(CardOpen());
  keys.press(engine::KeyCode::Escape);
  RunSeconds(0.5);
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Game);
}

}  // namespace
}  // namespace wordwheel::testing
