// The bonus-word list as the player opens it from the prize box: every bonus word found, newest
// first, with their count; a list that scrolls; a tap on a word opens its meaning card; one close
// button in sight; and the found words of a store kept before the list existed.
#include "src/screens/bonuswords_scene.h"

#include <string>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "src/screens/meaning_card_scene.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

// A dictionary of "ta", "me" and sixty made-up words, "baa" to "bch", in file order.
std::vector<std::string> LongDictionary() {
  std::vector<std::string> words{"ta", "me"};
  for (char second = 'a'; words.size() < 62; ++second)
    for (char third = 'a'; third <= 'z' && words.size() < 62; ++third)
      words.push_back(std::string{'b', second, third});
  return words;
}

class BonusWordListTest : public PanelFixture {
 protected:
  void OpenList() {
    TapAndWait("Game/Btn_Gift");
    TapAndWait("ExtraWords/Board/BonusWords");
  }
  engine::RecyclingList* List() {
    engine::GameObject* view = Find("Bonuswords/Board/LSR_Words");
    return view ? view->get_component<engine::RecyclingList>() : nullptr;
  }
  // The words of the list's cells that exist now, from the top.
  std::vector<std::string> WordsShown() {
    engine::RecyclingList* list = List();
    if (!list) return {"<no list>"};
    std::vector<std::string> out;
    for (int i = list->first_index(); i < list->last_index(); ++i)
      if (engine::GameObject* cell = list->cell_for(i); cell && cell->active_in_hierarchy())
        out.push_back(cell->find_descendant("Text")->get_component<engine::Text>()->text());
    return out;
  }
  engine::Vec2 ScreenOf(engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    return input->camera().world_to_screen({p.x, p.y});
  }
  void DragUp(engine::GameObject& over, float dy_px) {
    const engine::Vec2 from = ScreenOf(over);
    pointer.press(from);
    Step();
    for (int i = 1; i <= 10; ++i) {
      pointer.move_to(from + engine::Vec2{0, -dy_px * static_cast<float>(i) / 10.0f});
      Step();
    }
    pointer.release();
    RunSeconds(1.0);
  }
};

TEST_F(BonusWordListTest, TheListShowsEveryFoundBonusWordNewestFirstWithTheirCount) {
  PlayLevel("1_1");
  OpenList();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Bonuswords);
  EXPECT_TRUE(WordsShown().empty());
  EXPECT_TRUE(Shown("Bonuswords/Board/LSR_Words/EmptyNote"));
  EXPECT_EQ(TextOf("Bonuswords/Board/Text_Count"), "");
  TapAndWait("Bonuswords/Board/Close");
  TapAndWait("ExtraWords/Board/Close");

  Spell("at");
  RunSeconds(2.0);  // the word's flight to the prize box
  Spell("ta");
  RunSeconds(2.0);
  OpenList();
  EXPECT_EQ(WordsShown(), (std::vector<std::string>{"TA", "AT"}));
  EXPECT_EQ(TextOf("Bonuswords/Board/Text_Count"), "You have found 2 bonus words");
  EXPECT_FALSE(Shown("Bonuswords/Board/LSR_Words/EmptyNote"));

  // They stay listed in a new run of the game.
  TapAndWait("Bonuswords/Board/Close");
  TapAndWait("ExtraWords/Board/Close");
  PlayLevel("1_2");
  OpenList();
  EXPECT_EQ(WordsShown(), (std::vector<std::string>{"TA", "AT"}));
}

TEST_F(BonusWordListTest, ATapOnAListedWordOpensItsMeaningCardOverTheList) {
  WriteData("meanings", "ta\tta\tnoun\tan expression of gratitude\n");
  PlayLevel("1_1");
  Spell("at");
  RunSeconds(2.0);
  Spell("ta");
  RunSeconds(2.0);
  OpenList();
  ASSERT_NE(List(), nullptr);
  engine::GameObject* cell = List()->cell_for(0);
  ASSERT_NE(cell, nullptr);
  Tap("Bonuswords/Board/LSR_Words/Content/" + cell->name());
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::MeaningCard);
  EXPECT_EQ(TextOf("MeaningCard/Board/Title"), "TA");
  EXPECT_EQ(TextOf("MeaningCard/Board/Text_Senses"), "an expression of gratitude");
  TapWorld({0, -4});  // the card closes with a tap; the list is still there under it
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Bonuswords);
}

// Over the prize box the list shows one close button, its own, on a 9:16 screen (where its board
// covers the prize box's) as on a narrow one (where the dialog scale makes it smaller); closing it
// brings the prize box's own back.
TEST_F(BonusWordListTest, OneCloseButtonShowsOverThePrizeBoxAndItClosesTheListOnly) {
  for (const engine::Vec2 px : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}}) {
    SCOPED_TRACE(::testing::Message() << px.x << " x " << px.y);
    screen_px = px;
    PlayLevel("1_1");
    OpenList();
    EXPECT_TRUE(Shown("Bonuswords/Board/Close"));
    EXPECT_FALSE(Shown("ExtraWords/Board/Close"));
    TapAndWait("Bonuswords/Board/Close");
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::ExtraWords);
    EXPECT_FALSE(IsOpen(SceneName::Bonuswords));
    EXPECT_TRUE(Shown("ExtraWords/Board/Close"));
    TapAndWait("ExtraWords/Board/Close");
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  }
}

// A store kept by a build before the list has the words' found marks and nothing else: its words
// are listed too (in dictionary order, the oldest), below every word found since, and no mark or
// count changes. Enough of them that the list scrolls.
TEST_F(BonusWordListTest, AStoreFromBeforeTheListListsItsFoundWordsBelowNewerOnesAndScrolls) {
  const std::vector<std::string> dictionary = LongDictionary();
  std::string file;
  for (const std::string& word : dictionary) file += word + "\n";
  WriteData("ExtraWords", file);
  std::vector<std::string> earlier;
  for (const std::string& word : dictionary) {
    const bool found = word != "ta" && word != "me";
    settings.set_int("Extra" + word, found ? 1 : 0);
    if (found) earlier.push_back(word);
  }
  settings.set_int("ExtraWordsCount", static_cast<int>(dictionary.size()));
  settings.set_int("ExtraWordsCollect", 7);
  PlayLevel("1_1");
  Spell("ta");
  RunSeconds(2.0);
  OpenList();

  std::vector<std::string> expected{"TA"};
  for (auto it = earlier.rbegin(); it != earlier.rend(); ++it) {
    std::string upper = *it;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    expected.push_back(upper);
  }
  EXPECT_EQ(TextOf("Bonuswords/Board/Text_Count"),
            "You have found " + std::to_string(expected.size()) + " bonus words");
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->total_count(), static_cast<int>(expected.size()));
  const std::vector<std::string> top = WordsShown();
  ASSERT_FALSE(top.empty());
  EXPECT_LT(top.size(), expected.size()) << "only the words in sight have cells";
  EXPECT_EQ(top,
            std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(top.size())));

  DragUp(*Find("Bonuswords/Board/LSR_Words"), 1500);
  const std::vector<std::string> bottom = WordsShown();
  ASSERT_FALSE(bottom.empty());
  EXPECT_EQ(bottom.back(), expected.back()) << "the oldest word scrolled into sight";

  for (const std::string& word : dictionary)
    EXPECT_EQ(settings.get_int("Extra" + word, -1), word == "me" ? 0 : 1) << word;
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 8);
}

}  // namespace
}  // namespace wordwheel::testing
