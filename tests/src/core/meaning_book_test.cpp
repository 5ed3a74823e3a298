// MeaningBook: finding a word's meaning in the baked file, read on first use.
#include "src/core/meaning_book.h"

#include <gtest/gtest.h>

namespace wordwheel {
namespace {

// A record is the word asked for, its lemma, its part of speech and then one or more senses,
// separated by tabs. The comment line and the line without tabs are there to be skipped.
constexpr const char* kFile =
    "# Meanings of the game's words\n"
    "cat\tcat\tnoun\tfeline mammal\tan informal term for a youth or man\n"
    "grazes\tgraze\tverb\tfeed as in a meadow or pasture\n"
    "lasses\tlass\tnoun\ta girl or young woman who is unmarried\r\n"
    "broken line without senses\n"
    "wryest\twry\tadjective\thumorously sarcastic or mocking\tbent to one side\n";

TEST(MeaningBookTest, FindsEachWordWithItsLemmaPartOfSpeechAndSenses) {
  // Answers for the book's own file name only, so a lookup under another name would find no words
  // and fail the cases.
  MeaningBook book([](std::string_view name) -> std::optional<std::string> {
    if (name == MeaningBook::kFile) return std::string(kFile);
    return std::nullopt;
  });
  struct Case {
    const char* asked;
    const char* lemma;
    const char* part;
    std::vector<std::string> senses;
  };
  const std::vector<Case> cases = {
      {"cat", "cat", "noun", {"feline mammal", "an informal term for a youth or man"}},
      {"LASSES", "lass", "noun", {"a girl or young woman who is unmarried"}},  // any case; CRLF line
      {"grazes", "graze", "verb", {"feed as in a meadow or pasture"}},
      {"wryest", "wry", "adjective", {"humorously sarcastic or mocking", "bent to one side"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const std::optional<Meaning> m = book.Find(c.asked);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->lemma, c.lemma);
    EXPECT_EQ(m->part_of_speech, c.part);
    EXPECT_EQ(m->senses, c.senses);
  }
  // "ca" and "cats" lie next to "cat" and catch a match by prefix, while "broken" and the comment
  // line check that lines which aren't records can't be found.
  for (const char* missing : {"dog", "broken", "", "ca", "cats", "# Meanings of the game's words"})
    EXPECT_FALSE(book.Find(missing).has_value()) << missing;
}

TEST(MeaningBookTest, ReadsTheFileOnTheFirstLookupOnlyAndOnceEvenWhenItIsMissing) {
  int reads = 0;
  // Counts the reads and reports the file as missing each time. Building the book must not call
  // it, and the second lookup must not try again after the failure.
  MeaningBook book([&reads](std::string_view) -> std::optional<std::string> {
    ++reads;
    return std::nullopt;
  });
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(book.IsLoaded());
  EXPECT_FALSE(book.Find("cat").has_value());
  EXPECT_FALSE(book.Find("dog").has_value());
  EXPECT_EQ(reads, 1);
  // Loaded means that the read has been tried, not that it brought any words.
  EXPECT_TRUE(book.IsLoaded());
  EXPECT_EQ(book.WordCount(), 0u);
}

TEST(MeaningBookTest, AnUnsortedFileIsStillSearchedWhole) {
  MeaningBook book([](std::string_view) -> std::optional<std::string> {
    // "zoo" stands before "apple", so a binary search that relied on the file's own order could
    // miss a word that is there.
    return std::string(
        "zoo\tzoo\tnoun\ta park of animals\napple\tapple\tnoun\tfruit with red or yellow skin\n");
  });
  EXPECT_TRUE(book.Find("apple").has_value());
  EXPECT_TRUE(book.Find("zoo").has_value());
}

}  // namespace
}  // namespace wordwheel
