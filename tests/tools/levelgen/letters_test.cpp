/*
 * Pins the letter rules on small words: what counts as a plain word, what a wheel can spell, how
 * anagrams are matched and how words are sorted.
 */
#include "tools/levelgen/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace levelgen {
namespace {

TEST(Letters, OnlyNonEmptyLowerCaseAsciiWordsArePlain) {
  struct Case {
    const char* text;
    bool plain;
  };
  // The accented letter is written as its two UTF-8 bytes, neither of which lies between a and z.
  const Case cases[] = {{"cat", true},    {"z", true},       {"", false},     {"Cat", false},
                        {"cat's", false}, {"caf\xc3\xa9", false}, {"ice cream", false}, {"co-op", false}};
  for (const Case& c : cases) EXPECT_EQ(is_plain_word(c.text), c.plain) << '"' << c.text << '"';
}

TEST(Letters, SpellingUsesEachWheelLetterAtMostOnce) {
  const LetterCounts stone = counts_of("stone");
  EXPECT_TRUE(can_spell("tones", stone));
  EXPECT_TRUE(can_spell("set", stone));
  EXPECT_FALSE(can_spell("tonne", stone)) << "stone has one n";
  EXPECT_FALSE(can_spell("stones", stone)) << "stone has one s";
  EXPECT_FALSE(can_spell("stoned", stone));
  // An empty word needs no letters, so it can be spelled, although is_plain_word rejects it.
  EXPECT_TRUE(can_spell("", stone));
  EXPECT_FALSE(can_spell("Set", stone));
}

TEST(Letters, AnagramsShareOneSignature) {
  EXPECT_EQ(signature_of("stone"), "enost");
  EXPECT_EQ(signature_of("notes"), signature_of("onset"));
  EXPECT_NE(signature_of("tone"), signature_of("tonne"));
}

TEST(Letters, BoardOrderIsByLengthThenAlphabet) {
  std::vector<std::string> words{"stone", "set", "tone", "not", "notes", "one"};
  // Length decides first: "tone" precedes "notes" although n comes before t. The alphabet settles
  // only words of equal length.
  std::sort(words.begin(), words.end(), comes_before_on_board);
  EXPECT_EQ(words, (std::vector<std::string>{"not", "one", "set", "tone", "notes", "stone"}));
}

}  // namespace
}  // namespace levelgen
