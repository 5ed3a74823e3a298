/*
 * Checks a word list that keeps appended text as raw lines for iteration and answers contains in a
 * normalised form. Appending continues the list, and clear empties both the lines and the lookup.
 */
#include "src/core/level/extra_word_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wordwheel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ExtraWordListTest, ASecondTextAddsItsLinesAfterTheFirstAndBothAreJudged) {
  ExtraWordList words;
  ASSERT_TRUE(words.append("Apple\r\nbee"));
  ASSERT_TRUE(words.append("\ncat\n"));
  // Iteration shows the line as written, "Apple\r", while contains matches "apple" without the
  // carriage return. The question itself must be in lower case, since "Apple" isn't found.
  EXPECT_THAT(words, ElementsAre("Apple\r", "bee", "", "cat", ""));
  for (const char* word : {"apple", "bee", "cat"}) EXPECT_TRUE(words.contains(word)) << word;
  for (const char* word : {"Apple", "", "beecat", "bee\ncat", "dog"}) EXPECT_FALSE(words.contains(word)) << word;
  EXPECT_TRUE(words.has_words());
}

TEST(ExtraWordListTest, ManyWordsAreAllFoundAndClearingForgetsThem) {
  std::string text;
  std::vector<std::string> added;
  for (int i = 0; i < 20000; ++i) {
    std::string word;
    // Writes i in base 26, lowest digit first, so 0 gives "a" and 27 gives "bb"; the words stay
    // distinct.
    for (int n = i; n > 0 || word.empty(); n /= 26) word += static_cast<char>('a' + n % 26);
    added.push_back(word + "z");
    text += added.back() + "\n";
  }
  ExtraWordList words;
  words.append(text);
  EXPECT_EQ(words.size(), added.size() + 1);  // the last line feed ends an empty line
  for (const std::string& word : added) ASSERT_TRUE(words.contains(word)) << word;
  EXPECT_FALSE(words.contains("z"));
  words.clear();
  EXPECT_THAT(words, IsEmpty());
  EXPECT_FALSE(words.contains(added.front()));
  EXPECT_FALSE(words.has_words());
}

TEST(ExtraWordListTest, LinesOfNothingButCarriageReturnsAreNoWords) {
  ExtraWordList words;
  words.append("\r\n\n\r\r");
  // The three lines are "\r", "" and "\r\r".
  EXPECT_EQ(words.size(), 3u);
  EXPECT_FALSE(words.has_words());
  EXPECT_FALSE(words.contains(""));
}

}  // namespace
}  // namespace wordwheel
