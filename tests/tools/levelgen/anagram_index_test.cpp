/*
 * Fills an index with a small fixed word list, then asks it which words a set of wheel letters can
 * spell and which words are anagrams of one another. The fixture is rebuilt for each test, so a
 * word added in one is not seen by the next. Expected lists are compared element by element, so
 * order counts as much as content.
 */
#include "tools/levelgen/anagram_index.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

class AnagramIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* w : {"stone", "notes", "onset", "tones", "tone", "note", "one", "set", "not", "ton", "tonne",
                          "so", "on", "no", "letter", "tee", "teeth", "tell", "eel"})
      index.add(w);
  }
  AnagramIndex index;
};

TEST_F(AnagramIndexTest, FindsEveryWordTheLettersSpellInBoardOrder) {
  EXPECT_EQ(index.spellable_from("stone", 3),
            (std::vector<std::string>{"not", "one", "set", "ton", "note", "tone", "notes", "onset", "stone", "tones"}));
}

TEST_F(AnagramIndexTest, HonoursTheMinimumLength) {
  EXPECT_EQ(index.spellable_from("son", 2), (std::vector<std::string>{"no", "on", "so"}));
  EXPECT_TRUE(index.spellable_from("son", 3).empty());
}

TEST_F(AnagramIndexTest, UsesRepeatedLettersAsOftenAsTheWheelHasThemAndNoMore) {
  // "letter" has two e and two t: tee fits, eel needs two e and an l (fits), teeth needs an h.
  EXPECT_EQ(index.spellable_from("letter", 3), (std::vector<std::string>{"eel", "tee", "letter"}));
  // One n only: tonne stays out.
  const auto words = index.spellable_from("stone", 3);
  EXPECT_EQ(std::count(words.begin(), words.end(), "tonne"), 0);
}

TEST_F(AnagramIndexTest, WheelOrderDoesNotMatter) {
  EXPECT_EQ(index.spellable_from("etons", 3), index.spellable_from("stone", 3));
}

TEST_F(AnagramIndexTest, GroupsAnagramsAndKeepsOneCopyOfARepeatedWord) {
  index.add("notes");
  EXPECT_EQ(index.anagrams_of("tenso"), (std::vector<std::string>{"notes", "onset", "stone", "tones"}));
  EXPECT_TRUE(index.anagrams_of("xyz").empty());
  // The fixture adds 19 distinct words and the second "notes" leaves the count at 19. The size
  // counts words, not signatures: notes, onset, stone and tones share one signature yet count as
  // four.
  EXPECT_EQ(index.size(), 19u);
}

TEST_F(AnagramIndexTest, ListsSignaturesAlphabetically) {
  const auto sigs = index.signatures();
  EXPECT_TRUE(std::is_sorted(sigs.begin(), sigs.end()));
  EXPECT_EQ(std::count(sigs.begin(), sigs.end(), "enost"), 1);
}

}  // namespace
}  // namespace levelgen
