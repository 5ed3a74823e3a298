// Keyboard play on the level panel: letters, Backspace, Enter, Space and Escape, driven through the
// runtime's key source as the window fills it, and checked as a player sees the result.
#include <algorithm>

#include "engine/ui/line_renderer.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// Three copies of s, so that typing "lasses" needs the next free copy every time.
constexpr const char* kLevel = "1_1\tl;a;s;s;e;s\tlasses;sea;ass\n";

class KeyboardPlayTest : public LevelFixture {
 protected:
  void Type(const std::string& letters) {
    keys.type(letters);
    Step();
  }
  void Press(engine::KeyCode code) {
    keys.press(code);
    Step();
  }
  void TypeAndSubmit(const std::string& word) {
    Type(word);
    Press(engine::KeyCode::Enter);
    RunSeconds(0.2);
  }
  int ChosenCount() {
    const auto letters = Letters();
    return static_cast<int>(
        std::count_if(letters.begin(), letters.end(), [](Letter* l) { return l->Bo_Choose(); }));
  }
  bool HasRow(const std::string& shown) {
    const std::vector<std::string> rows = RowTexts();
    return std::find(rows.begin(), rows.end(), shown) != rows.end();
  }
  engine::LineRenderer& Line() {
    return *Find("Game/Wheel/LR_Finger")->get_component<engine::LineRenderer>();
  }
};

// The same words, spelled once with the pointer and once with the keys, must be judged the same.
enum class Way { Pointer, Keys };

class SameJudgingTest : public KeyboardPlayTest, public ::testing::WithParamInterface<Way> {
 protected:
  void Submit(const std::string& word) {
    if (GetParam() == Way::Keys)
      TypeAndSubmit(word);
    else
      Spell(word);
  }
};

TEST_P(SameJudgingTest, KeysAndPointerFillTheSameRowsWithTheSameSounds) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  struct Case {
    const char* word;
    std::vector<std::string> rows;  // after the word
    std::vector<int> sounds;
  };
  const std::vector<Case> cases = {
      {"sea", {"sea", "___", "______"}, {3}},
      {"sea", {"sea", "___", "______"}, {}},      // found already: no sound, the chain stays
      {"sal", {"sea", "___", "______"}, {11}},    // not a word
      {"lasses", {"sea", "___", "lasses"}, {3}},  // all three copies of s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::size_t mark = SoundMark();
    Submit(c.word);
    std::vector<std::string> rows = RowTexts();
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> expected = c.rows;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(SoundsSince(mark), c.sounds);
    EXPECT_EQ(GameScene::CurrentWords(), "");
    EXPECT_EQ(ChosenCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, SameJudgingTest, ::testing::Values(Way::Pointer, Way::Keys),
                         [](const auto& info) { return info.param == Way::Keys ? "Keys" : "Pointer"; });

TEST_F(KeyboardPlayTest, TypingSpellsOnTheWordDisplayAndTheLineEndsAtTheLastLetter) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  // The mouse rests far from the wheel: a typed word's line must not run to it.
  pointer.move_to({10, 10});
  Type("las");
  EXPECT_EQ(GameScene::CurrentWords(), "las");
  EXPECT_TRUE(level().ConnectWordsImg->enabled());
  EXPECT_EQ(ChosenCount(), 3);
  ASSERT_GT(Line().point_count(), 1);
  const Letter& last = *GameScene::List_Btn_Letter.back().get();
  const engine::Vec3 end = Line().points().back();
  EXPECT_NEAR(end.x, last.transform().position().x, 1e-3);
  EXPECT_NEAR(end.y, last.transform().position().y, 1e-3);
}

TEST_F(KeyboardPlayTest, ALetterNotLeftOnTheWheelIsIgnored) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  Type("sss");
  EXPECT_EQ(ChosenCount(), 3);
  Type("sxz");  // no fourth s, no x, no z
  EXPECT_EQ(GameScene::CurrentWords(), "sss");
  EXPECT_EQ(ChosenCount(), 3);
}

TEST_F(KeyboardPlayTest, BackspaceUnchoosesTheLastLetterAndBackingUpToNothingJudgesNothing) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  Type("seas");
  Letter* last = GameScene::List_Btn_Letter.back().get();
  Press(engine::KeyCode::Backspace);
  EXPECT_EQ(GameScene::CurrentWords(), "sea");
  EXPECT_FALSE(last->Bo_Choose());
  EXPECT_GT(Line().point_count(), 0);
  const std::size_t mark = SoundMark();
  for (int i = 0; i < 3; ++i) Press(engine::KeyCode::Backspace);
  RunSeconds(0.3);
  EXPECT_EQ(GameScene::CurrentWords(), "");
  EXPECT_FALSE(GameScene::Bo_ConnectWords());
  EXPECT_EQ(ChosenCount(), 0);
  EXPECT_EQ(SoundsSince(mark), std::vector<int>{});
  std::vector<std::string> rows = RowTexts();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"___", "___", "______"}));
  // The panel is idle again: a new word starts from its first letter.
  TypeAndSubmit("sea");
  EXPECT_TRUE(HasRow("sea"));
}

TEST_F(KeyboardPlayTest, SpaceShufflesOnlyWhileNoWordIsSpelled) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  Type("se");
  Press(engine::KeyCode::Space);
  EXPECT_FALSE(GameScene::Bo_isReorder);
  EXPECT_EQ(level().reorderCount, 0);
  Press(engine::KeyCode::Backspace);
  Press(engine::KeyCode::Backspace);
  const std::size_t mark = SoundMark();
  Press(engine::KeyCode::Space);
  EXPECT_TRUE(GameScene::Bo_isReorder);
  EXPECT_EQ(level().reorderCount, 1);
  EXPECT_EQ(SoundsSince(mark), std::vector<int>{7});
  // During the shuffle the letters are deaf to keys as to the pointer.
  Type("s");
  EXPECT_EQ(GameScene::CurrentWords(), "");
}

TEST_F(KeyboardPlayTest, KeysPressedWhileThePointerIsDownAreIgnored) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  PressAndSlide(LettersFor("se"));
  Type("a");
  Press(engine::KeyCode::Backspace);
  Press(engine::KeyCode::Enter);
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(GameScene::CurrentWords(), "se");
  EXPECT_FALSE(Letter::Bo_UpCD);
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Game);
  Release();
  RunSeconds(0.2);
  // Released, the keys are heard again.
  TypeAndSubmit("sea");
  EXPECT_TRUE(HasRow("sea"));
}

TEST_F(KeyboardPlayTest, LettersTypedWhileAWordIsBeingJudgedAreNotLost) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  Type("sea");
  Press(engine::KeyCode::Enter);
  // Within the 0.12 s of judging a typed letter would be swallowed by the end of the word: it
  // must not start a new word that the judgement then cuts off.
  Type("l");
  RunSeconds(0.2);
  EXPECT_EQ(GameScene::CurrentWords(), "");
  EXPECT_EQ(ChosenCount(), 0);
}

TEST_F(KeyboardPlayTest, EscapeOpensThePauseMenuAndClosesTheTopDialog) {
  WriteData("WordsGameData", kLevel);
  PlayLevel("1_1");
  Type("se");
  Press(engine::KeyCode::Escape);
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Menu);
  EXPECT_EQ(GameScene::CurrentWords(), "") << "the half-typed word is put back";
  EXPECT_EQ(ChosenCount(), 0);
  // Letters are not heard through the menu.
  Type("sea");
  EXPECT_EQ(GameScene::CurrentWords(), "");
  Press(engine::KeyCode::Escape);
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::SceneList.back(), SceneName::Game);
  TypeAndSubmit("sea");
  EXPECT_TRUE(HasRow("sea"));
}

}  // namespace
}  // namespace wordwheel::testing
