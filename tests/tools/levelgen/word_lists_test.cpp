/*
 * Runs load_scowl and read_word_list over small files written into a scratch folder, so an
 * expected word can be traced to a line of input. A fixture lays out a miniature SCOWL folder
 * before each of its tests, and the plain tests write the files they need. One test instead reads
 * the lists shipped in the source tree, found through WW_SOURCE_DIR or, when that is unset, the
 * working directory.
 */
#include "tools/levelgen/word_lists.h"

#include <gtest/gtest.h>

#include "tests/tools/levelgen/test_files.h"

namespace levelgen {
namespace {

using testing::ScratchDir;
using testing::write_text;

class ScowlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Of these five lines only cat and cafe may pass: an apostrophe, a capital and a UTF-8 accent
    // each rule a word out.
    write_text(dir.path() / "english-words.10", "cat\ncat's\nDog\ncafe\ncaf\xc3\xa9\n");
    // Repeats cat at a rarer size, ends zebra with a carriage return, and adds a hyphenated word
    // that must be dropped.
    write_text(dir.path() / "english-words.35", "cat\nzebra\r\nco-op\n");
    write_text(dir.path() / "american-words.20", "color\n");
    write_text(dir.path() / "english-words.70", "quixotic\n");
    // This list and the next two have size 10, inside both limits the tests use, so only their
    // category can keep the words out.
    write_text(dir.path() / "english-proper-names.10", "paris\n");
    write_text(dir.path() / "english-abbreviations.10", "etc\n");
    write_text(dir.path() / "english-contractions.10", "dont\n");
  }
  ScratchDir dir;
};

TEST_F(ScowlTest, KeepsPlainWordsOfTheWordListsUpToTheSizeWithTheirCommonestSize) {
  const Lexicon lexicon = load_scowl(dir.path(), 60);
  std::vector<std::string> words;
  for (const LexiconWord& w : lexicon.words()) words.push_back(w.text);
  EXPECT_EQ(words, (std::vector<std::string>{"cafe", "cat", "color", "zebra"}));
  EXPECT_EQ(lexicon.list_size("cat"), 10) << "cat is in sizes 10 and 35; the commoner counts";
  EXPECT_EQ(lexicon.list_size("color"), 20);
  EXPECT_EQ(lexicon.list_size("zebra"), 35) << "a carriage return at the line end is not part of the word";
  EXPECT_EQ(lexicon.list_size("quixotic"), 0) << "size 70 is beyond the limit";
  EXPECT_EQ(lexicon.list_size("paris"), 0) << "proper names are never read";
  EXPECT_EQ(lexicon.list_size("dont"), 0) << "contractions are never read";
}

TEST_F(ScowlTest, SizeLimitCutsTheRarerLists) {
  // The limit is inclusive: color sits in size 20 and stays.
  const Lexicon lexicon = load_scowl(dir.path(), 20);
  EXPECT_EQ(lexicon.list_size("zebra"), 0);
  EXPECT_EQ(lexicon.list_size("color"), 20);
}

TEST(Scowl, AMissingFolderOrAFolderWithoutListsIsAClearError) {
  ScratchDir empty;
  try {
    load_scowl(empty.path() / "nowhere", 35);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("scowl"), std::string::npos) << e.what();
  }
  EXPECT_THROW(load_scowl(empty.path(), 35), std::runtime_error);
}

TEST(WordListFile, SkipsCommentsAndBlankLinesAndNamesTheLineOfABadEntry) {
  ScratchDir dir;
  write_text(dir.path() / "list.txt", "# heading\n\nalpha\n  beta  # note\r\nalpha\n");
  // The set folds the second alpha into the first; beta loses its indent, its note and the
  // carriage return.
  EXPECT_EQ(read_word_list(dir.path() / "list.txt"), (std::set<std::string>{"alpha", "beta"}));

  write_text(dir.path() / "bad.txt", "alpha\n\nBeta\n");
  try {
    read_word_list(dir.path() / "bad.txt");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.txt:3:"), std::string::npos) << e.what();
  }
  EXPECT_THROW(read_word_list(dir.path() / "absent.txt"), std::runtime_error);
}

TEST(WordListFile, TheShippedListsAreReadable) {
  const auto excluded = testing::shipped_exclusions();
  const auto unfit = read_word_list(testing::word_list_dir() / "unfit_answers.txt");
  EXPECT_GT(excluded.size(), 100u);
  EXPECT_FALSE(unfit.empty());
  for (const std::string& w : unfit) EXPECT_EQ(excluded.count(w), 0u) << w << " is on both lists";
}

}  // namespace
}  // namespace levelgen
