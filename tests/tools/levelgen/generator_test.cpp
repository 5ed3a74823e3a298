// The generators driven over the real SCOWL lists and our committed word lists, as
// `levelgen generate` drives them, and the shipped data held to the word rules.
#include <gtest/gtest.h>

#include "tests/tools/levelgen/test_files.h"
#include "tools/levelgen/checker.h"
#include "tools/levelgen/cli.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/content_set.h"
#include "tools/levelgen/regular_generator.h"

namespace levelgen {
namespace {

using testing::read_lines;
using testing::read_text;
using testing::ScratchDir;

// Loads the word sources and the seed once for the suite, because reading the lists for each test
// would be slow. The tests share one object, so a change made to it by one would reach those that
// run after it.
class GeneratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sources_ = new WordSources;
    sources_->lexicon = load_scowl(build_defaults().scowl_dir, kDictionaryMaxListSize);
    // Runs after the lexicon is loaded. Nothing else here fills the sets of excluded, unfit and
    // unexplained words that the tests below read.
    judge_sources(*sources_, testing::shipped_judge());
    seed_ = read_seed_file(testing::word_list_dir() / "seed.txt");
  }
  static void TearDownTestSuite() {
    delete sources_;
    sources_ = nullptr;
  }

  static std::vector<std::string> shipped_lines(const char* name, std::size_t count) {
    std::vector<std::string> lines = read_lines(testing::shipped_data_dir() / name);
    // Only ever shortens. A file with fewer lines is returned as it is, without empty lines added
    // to reach `count`.
    if (lines.size() > count) lines.resize(count);
    return lines;
  }
  // Turns records into the text of file lines, so generated levels can be compared directly with
  // lines read from the shipped file.
  static std::vector<std::string> lines_of(const std::vector<LevelRecord>& records) {
    std::vector<std::string> lines;
    for (const LevelRecord& r : records) lines.push_back(format_record(r));
    return lines;
  }
  // Gives pairs of id and answers in file order, which a test below relies on to stop early. Each
  // line must have three fields.
  static std::vector<std::pair<std::string, std::vector<std::string>>> answers_of(const char* name) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const std::string& line : read_lines(testing::shipped_data_dir() / name)) {
      const auto fields = split(line, '\t');
      std::vector<std::string> answers;
      for (std::string_view a : split(fields[2], ';')) answers.emplace_back(a);
      out.emplace_back(std::string(fields[0]), std::move(answers));
    }
    return out;
  }

  static WordSources* sources_;
  static std::uint64_t seed_;
};
WordSources* GeneratorTest::sources_ = nullptr;
std::uint64_t GeneratorTest::seed_ = 0;

TEST_F(GeneratorTest, TheFirstChaptersOfTheCommittedSeedAreTheShippedOnes) {
  // Forty chapters of five levels are the first 200 lines. This holds only while a chapter does
  // not depend on how many chapters are generated after it.
  const RegularLevels regular = generate_regular_levels(*sources_, 40, seed_, nullptr);
  EXPECT_EQ(lines_of(regular.levels), shipped_lines(kRegularFile, 200));
  EXPECT_TRUE(regular.relaxed.empty());
}

TEST_F(GeneratorTest, TheSameSeedMakesTheSameLevelsAndAnotherSeedOthers) {
  const auto first = lines_of(generate_regular_levels(*sources_, 12, 1234, nullptr).levels);
  const auto again = lines_of(generate_regular_levels(*sources_, 12, 1234, nullptr).levels);
  // The seeds differ by just one, so even neighbouring seeds must lead to different levels.
  const auto other = lines_of(generate_regular_levels(*sources_, 12, 1235, nullptr).levels);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(GeneratorTest, WhatItMakesPassesTheValidatorAndReportsProgress) {
  ContentPlan plan;
  plan.seed = 77;
  plan.chapters = 30;
  std::size_t last_done = 0, calls = 0;
  const ContentSet content = generate_content(*sources_, plan, [&](std::string_view, std::size_t done, std::size_t total) {
    EXPECT_LE(done, total);
    last_done = done;
    ++calls;
  });
  EXPECT_GT(calls, 2u);
  // The last report counts the finished daily puzzles, so progress has to end with that stage and
  // reach its full number.
  EXPECT_EQ(last_done, content.daily.size());
  ASSERT_EQ(content.regular.size(), 150u);
  EXPECT_EQ(content.chapter_sizes, std::vector<int>(30, 5));

  ScratchDir dir;
  // The content goes through real files, so the writer and the validator's reading of the format
  // are tested together.
  write_content(content, dir.path());
  std::vector<std::string> faults;
  for (const Fault& f : check_content(dir.path(), testing::shipped_judge())) faults.push_back(format_fault(f));
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(GeneratorTest, RegeneratingWithTheCommittedSeedReproducesTheShippedFilesByteForByte) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  // Skipping returns from the test, so in such a build the code below is compiled but not run.
  GTEST_SKIP() << "the whole set takes seconds in an optimised build only; run `levelgen generate --out DIR` "
                  "and compare with assets/data instead";
#endif
  ContentPlan plan;
  // Only the seed is set. The number of chapters stays at the plan's default, which must therefore
  // match the shipped set.
  plan.seed = seed_;
  const ContentSet content = generate_content(*sources_, plan, nullptr);
  ScratchDir dir;
  write_content(content, dir.path());
  for (const char* name : {kRegularFile, kDailyFile, kDictionaryFile, kChaptersFile})
    EXPECT_TRUE(read_text(dir.path() / name) == read_text(testing::shipped_data_dir() / name)) << name << " differs";
}

TEST_F(GeneratorTest, ShippedAnswersAreCommonFitWordsAndDictionaryWords) {
  const auto dictionary_lines = read_lines(testing::shipped_data_dir() / kDictionaryFile);
  const std::set<std::string> dictionary(dictionary_lines.begin(), dictionary_lines.end());
  for (const char* name : {kRegularFile, kDailyFile}) {
    for (const auto& [id, answers] : answers_of(name)) {
      for (const std::string& a : answers) {
        const int size = sources_->lexicon.list_size(a);
        // Both bounds are needed: the upper one alone would let a size of 0 pass.
        ASSERT_TRUE(size > 0 && size <= kAnswerMaxListSize) << name << " " << id << ": " << a << " (size " << size << ")";
        ASSERT_EQ(sources_->unfit_answers.count(a), 0u) << name << " " << id << ": " << a;
        ASSERT_EQ(dictionary.count(a), 1u) << name << " " << id << ": " << a << " is no dictionary word";
      }
    }
  }
}

TEST_F(GeneratorTest, TheFirstChaptersUseOnlyTheCommonestWords) {
  for (const auto& [id, answers] : answers_of(kRegularFile)) {
    // The levels stand in chapter order, so the first one past chapter 12 ends the search.
    if (parse_level_id(id)->chapter > 12) break;
    for (const std::string& a : answers) EXPECT_EQ(sources_->lexicon.list_size(a), 10) << id << ": " << a;
  }
}

TEST_F(GeneratorTest, TheDictionaryIsTheBroadListLessTheExclusions) {
  const std::vector<std::string> dictionary = build_dictionary(*sources_);
  // Compares the whole text, so the order of the words and the line ends count as well as the
  // words themselves.
  EXPECT_EQ(lines_text(dictionary), read_text(testing::shipped_data_dir() / kDictionaryFile));
  for (const std::string& w : dictionary) {
    ASSERT_EQ(sources_->excluded.count(w), 0u) << w;
    ASSERT_LE(sources_->lexicon.list_size(w), kDictionaryMaxListSize) << w;
  }
  EXPECT_TRUE(std::is_sorted(dictionary.begin(), dictionary.end()));
}

TEST_F(GeneratorTest, EveryLevelIdAPlayersStoreMayHoldIsStillShipped) {
  // A stored "CurrentLevel" and the chapter progress name ids 1_1 to 2000_5: regenerated content
  // keeps every one, in order, so no player meets a missing level after an update.
  const std::vector<std::string> lines = read_lines(testing::shipped_data_dir() / kRegularFile);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kRegularChapters) * kRegularLevelsPerChapter);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LevelId expected{static_cast<int>(i / kRegularLevelsPerChapter) + 1,
                           static_cast<int>(i % kRegularLevelsPerChapter) + 1};
    ASSERT_EQ(std::string(split(lines[i], '\t')[0]), format_level_id(expected)) << "line " << i + 1;
  }
  EXPECT_EQ(read_lines(testing::shipped_data_dir() / kChaptersFile),
            std::vector<std::string>(static_cast<std::size_t>(kRegularChapters), "5"));
}

TEST_F(GeneratorTest, RareWordsNoMeaningCardExplainsAreLeftOutOfTheDictionaryAndOffTheBoards) {
  const auto dictionary_lines = read_lines(testing::shipped_data_dir() / kDictionaryFile);
  const std::set<std::string> dictionary(dictionary_lines.begin(), dictionary_lines.end());
  // With an empty set the loop below would check nothing and the test would pass without meaning.
  ASSERT_FALSE(sources_->unexplained.empty());
  for (const std::string& word : sources_->unexplained) {
    ASSERT_EQ(dictionary.count(word), 0u) << word;
    ASSERT_GE(sources_->lexicon.list_size(word), kUnexplainedDroppedFromListSize) << word;
    ASSERT_EQ(sources_->unfit_answers.count(word), 1u) << word;
  }
  // A common word must still be there, or an empty dictionary would pass the checks above.
  EXPECT_EQ(dictionary.count("cat"), 1u);
}

TEST(SeedFile, HoldsOneWholeNumberAndRefusesAnythingElse) {
  ScratchDir dir;
  testing::write_text(dir.path() / "seed.txt", "# the seed\n  12345  # note\n");
  EXPECT_EQ(read_seed_file(dir.path() / "seed.txt"), 12345u);
  // In turn: letters after the digits, a sign, two numbers, a comment with no number, and a value
  // too large for 64 bits (the limit is about 1.8 * 10^19).
  for (const char* bad : {"12a\n", "-4\n", "1 2\n", "# nothing\n", "99999999999999999999\n"}) {
    testing::write_text(dir.path() / "seed.txt", bad);
    EXPECT_THROW(read_seed_file(dir.path() / "seed.txt"), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace levelgen
