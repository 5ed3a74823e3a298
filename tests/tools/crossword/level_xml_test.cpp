/*
 * Checks how a level list in XML becomes LevelData records, from text with read_levels_xml and
 * from disk with read_levels_file. The result is a LevelList with levels, warnings and one error
 * text. An error leaves the list without levels, while a warning lets reading go on, so the tests
 * look at error first and at the other two after it. The name passed beside the text serves as the
 * file name in messages.
 */
#include "tools/crossword/level_xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace crossword {
namespace {

// Messages are matched by a fragment, so the wording around it, such as the parser's own
// explanation, may change without breaking a test.
bool contains(const std::string& text, const std::string& fragment) {
  return text.find(fragment) != std::string::npos;
}

TEST(LevelXml, EveryLevelElementBecomesOneLevelInDocumentOrder) {
  const LevelList list = read_levels_xml(R"(<?xml version="1.0"?>
<!-- two levels -->
<objects>
  <level id="1_1" letters="s;t;o;n;e" answers="stone;tone;set"/>
  <level id="1_2" letters="a;r;t" answers="art;rat;tar"></level>
</objects>)",
                                         "two.xml");
  // An assertion that stops the test, because the levels indexed below exist only when the text
  // was read without error.
  ASSERT_EQ(list.error, "");
  EXPECT_TRUE(list.warnings.empty());
  ASSERT_EQ(list.levels.size(), 2u);
  EXPECT_EQ(list.levels[0].level, "1_1");
  EXPECT_EQ(list.levels[0].letters, (std::vector<char>{'s', 't', 'o', 'n', 'e'}));
  EXPECT_EQ(list.levels[0].answers, (std::vector<std::string>{"stone", "tone", "set"}));
  EXPECT_EQ(list.levels[1].level, "1_2");
  EXPECT_EQ(list.levels[1].answers, (std::vector<std::string>{"art", "rat", "tar"}));
}

TEST(LevelXml, TheShippedSampleReadsCleanly) {
  // The sample is found through this variable, so the test must be run with it set. A null pointer
  // must not reach the path built below, hence the stop.
  const char* root = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  const LevelList list = read_levels_file(std::filesystem::path(root) / "assets/crossword/sample_levels.xml");
  ASSERT_EQ(list.error, "");
  EXPECT_TRUE(list.warnings.empty());
  ASSERT_FALSE(list.levels.empty());
  EXPECT_EQ(list.levels[0].answers, (std::vector<std::string>{"stone", "tone", "set"}));
}

TEST(LevelXml, AFileThatCannotBeReadIsAnErrorNamingIt) {
  const auto missing = std::filesystem::temp_directory_path() / "ww-crossword-no-such-file.xml";
  const LevelList list = read_levels_file(missing);
  EXPECT_TRUE(contains(list.error, missing.string() + ": cannot open")) << list.error;
  EXPECT_TRUE(list.levels.empty());

  // A folder exists but is no file to read, and its error must say so.
  const LevelList folder = read_levels_file(std::filesystem::temp_directory_path());
  EXPECT_TRUE(contains(folder.error, "directory")) << folder.error;
}

TEST(LevelXml, BadDocumentsAreErrorsWithTheirPlaceAndGiveNoLevels) {
  struct Case {
    std::string text, fragment;
  };
  const Case cases[] = {
      {"<objects>\n  <level id=\"1_1\" answers=\"a;b\"/>\n  <level id=\"1_2\"\n</objects>\n", "bad.xml:4:1:"},
      {"<objects>\n  <level id=\"1_1\" answers=\"a;b\">\n</objects>\n", "bad.xml:3:"},
      {"", "bad.xml:1:1: not well-formed XML"},
      {"<levels><level id=\"1_1\"/></levels>", "the root element must be <objects>, not <levels>"},
  };
  for (const Case& c : cases) {
    const LevelList list = read_levels_xml(c.text, "bad.xml");
    EXPECT_TRUE(contains(list.error, c.fragment)) << list.error << "\nfor:\n" << c.text;
    // Holds even for the first text, where a complete level comes before the fault.
    EXPECT_TRUE(list.levels.empty());
  }
}

TEST(LevelXml, OddElementsAndMissingAttributesAreReportedByLineAndNothingElseIsLost) {
  const LevelList list = read_levels_xml(R"(<objects>
  <level id="1_1" letters="a;r;t" answers="art;rat"/>
  <chapter id="2"/>
  <level letters="t;e;n" answers="ten;net"/>
  <level id="1_3" letters="o;n"/>
</objects>)",
                                         "odd.xml");
  ASSERT_EQ(list.error, "");
  // Only <chapter> is dropped. A level without an id or without answers is kept with that part
  // empty, so three of the four elements remain.
  ASSERT_EQ(list.levels.size(), 3u);
  EXPECT_EQ(list.levels[1].level, "");
  EXPECT_EQ(list.levels[1].answers, (std::vector<std::string>{"ten", "net"}));
  EXPECT_TRUE(list.levels[2].answers.empty());
  ASSERT_EQ(list.warnings.size(), 3u);
  EXPECT_TRUE(contains(list.warnings[0], "odd.xml:3: skipped <chapter>")) << list.warnings[0];
  EXPECT_TRUE(contains(list.warnings[1], "odd.xml:4: <level> has no \"id\"")) << list.warnings[1];
  EXPECT_TRUE(contains(list.warnings[2], "odd.xml:5: <level> has no \"answers\"")) << list.warnings[2];
}

// Answers joined with ";" as a level file writes them.
std::string answers_text(std::size_t count, std::size_t letters) {
  std::string text;
  // Each answer is one letter repeated, so 3 answers of 2 letters give "aa;bb;cc". From the 27th
  // answer on the letters start again at a, which keeps them lower-case but makes some answers
  // equal.
  for (std::size_t i = 0; i < count; ++i) text += (i ? ";" : "") + std::string(letters, static_cast<char>('a' + i % 26));
  return text;
}

TEST(LevelXml, ALevelBeyondWhatTheLayoutTakesIsAnErrorNamingItsLineAndGivesNoLevels) {
  struct Case {
    std::size_t answers, letters;
    std::string fragment;  // empty: read
  };
  // The first case sits exactly on both limits, 36 answers of 32 letters, and must be read. The
  // next two go one past a single limit each, so each refusal has one cause, and the last is far
  // beyond.
  const Case cases[] = {
      {kMaxAnswers, kMaxAnswerLetters, ""},
      {kMaxAnswers + 1, 3, "big.xml:3: <level> has 37 answers, more than the 36 a board holds"},
      {2, kMaxAnswerLetters + 1, "big.xml:3: <level> has an answer of 33 letters"},
      {1, 100000, "more than the 32 the layout takes"},
  };
  for (const Case& c : cases) {
    const std::string xml = "<objects>\n  <level id=\"1_1\" letters=\"a;b\" answers=\"ab\"/>\n  <level id=\"1_2\" "
                            "letters=\"a;b\" answers=\"" + answers_text(c.answers, c.letters) + "\"/>\n</objects>\n";
    const LevelList list = read_levels_xml(xml, "big.xml");
    if (c.fragment.empty()) {
      EXPECT_EQ(list.error, "");
      ASSERT_EQ(list.levels.size(), 2u);
      // Repeated answers are counted one by one: all 36 come back although ten of them equal
      // earlier ones.
      EXPECT_EQ(list.levels[1].answers.size(), c.answers);
    } else {
      EXPECT_TRUE(contains(list.error, c.fragment)) << list.error;
      EXPECT_TRUE(list.levels.empty());
    }
  }
}

}  // namespace
}  // namespace crossword
