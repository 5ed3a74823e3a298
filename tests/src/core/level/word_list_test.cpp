/*
 * Checks a list of words read in place from one semicolon-separated field. The list views the
 * caller's text instead of copying it, so the field must outlive the list and its copies, and
 * iteration, indexing, contains and text all read that same field.
 */
#include "src/core/level/word_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wordwheel {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(WordListTest, AFieldSplitsAtEverySemicolonEmptyWordsIncluded) {
  struct Case {
    std::string field;
    std::vector<std::string> words;
  };
  // A field with n semicolons gives n + 1 words, so ";a;" gives three and "" gives one empty word.
  // Splitting by bytes is fine for UTF-8, whose multi-byte characters never contain the
  // semicolon's byte.
  const Case cases[] = {
      {"t;s;i", {"t", "s", "i"}},
      {"its;sit", {"its", "sit"}},
      {"word", {"word"}},
      {"", {""}},
      {";", {"", ""}},
      {"long;;go", {"long", "", "go"}},
      {";a;", {"", "a", ""}},
      {"\xC3\xA9t\xC3\xA9;\xC3\xA0", {"\xC3\xA9t\xC3\xA9", "\xC3\xA0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const WordList list(c.field);
    EXPECT_THAT(list, ElementsAreArray(c.words));
    ASSERT_EQ(list.size(), c.words.size());
    for (std::size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(list[i], c.words[i]) << i;
    EXPECT_EQ(list.front(), c.words.front());
    EXPECT_EQ(list.back(), c.words.back());
    EXPECT_EQ(list.text(), c.field);
  }
}

TEST(WordListTest, AWordIsFoundOnlyWhole) {
  const WordList list(std::string_view("ate;eat;tea;;at"));
  for (const char* word : {"ate", "eat", "tea", "", "at"}) EXPECT_TRUE(list.contains(word)) << word;
  for (const char* word : {"a", "te", "ea", "ate;eat", "tea;", "eatt", "t"}) EXPECT_FALSE(list.contains(word)) << word;
  EXPECT_FALSE(WordList(std::string_view("ate")).contains(""));
  // An empty text holds one empty word, but a default-made list holds none, so the two differ
  // here.
  EXPECT_TRUE(WordList(std::string_view("")).contains(""));
  EXPECT_FALSE(WordList().contains(""));
}

TEST(WordListTest, AnEmptyHandleHoldsNoWordAndCopiesReadTheSameText) {
  const WordList none;
  EXPECT_TRUE(none.empty());
  EXPECT_THAT(none, IsEmpty());
  const std::string field = "ate;eat;tea";
  const WordList list(field);
  const WordList copy = list;
  EXPECT_EQ(copy, list);
  EXPECT_EQ(copy[2], "tea");
  // "ate;" and "eat;" take four bytes each, which puts "tea" at offset 8.
  EXPECT_EQ(copy[2].data(), field.data() + 8);  // a view of the field, not a copy of it
}

}  // namespace
}  // namespace wordwheel
