// The meanings baker against Debian's WordNet (wordnet-base, installed by the project's set-up):
// inflected forms reach their lemma's senses, and the tool writes the file and the coverage report.
#include "tools/meanings/wordnet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace meanings {
namespace {

constexpr const char* kWordNetDir = "/usr/share/wordnet";

// Loads the dictionary once for the suite and shares it between the tests. A null wordnet_ means
// the load failed, with the reason in error_.
class WordNetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wordnet_ = new WordNet;
    // A failed load is not a test failure: the object is dropped here and SetUp skips each test,
    // so a machine without the package still passes.
    if (!wordnet_->Load(kWordNetDir, error_)) {
      delete wordnet_;
      wordnet_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete wordnet_;
    // Cleared so that no dangling pointer is left behind for SetUp's null check.
    wordnet_ = nullptr;
  }
  void SetUp() override {
    if (!wordnet_) GTEST_SKIP() << "WordNet is not installed: " << error_;
  }
  static inline WordNet* wordnet_ = nullptr;
  static inline std::string error_;
};

// Takes one word for each way back to a lemma: a spelling rule, the exception list, or the word as
// it stands. Where a form could belong to two lemmas or parts of speech, the case also fixes which
// one wins.
TEST_F(WordNetTest, InflectedFormsResolveToTheirLemmasSense) {
  struct Case {
    const char* word;
    const char* lemma;
    PartOfSpeech pos;
    const char* in_first_sense;
  };
  const std::vector<Case> cases = {
      {"lasses", "lass", PartOfSpeech::Noun, "young woman"},     // -ses -> -s
      {"wryest", "wry", PartOfSpeech::Adjective, "sarcastic"},   // superlative
      {"grazes", "graze", PartOfSpeech::Verb, "feed"},           // -es -> -e, the verb used more
      {"geese", "goose", PartOfSpeech::Noun, "birds"},           // exception list
      {"saw", "see", PartOfSpeech::Verb, "perceive by sight"},   // exception list, over the noun
      {"churches", "church", PartOfSpeech::Noun, "Christians"},  // -ches -> -ch
      {"women", "woman", PartOfSpeech::Noun, "female person"},   // exception list
      {"happier", "happy", PartOfSpeech::Adjective, "joy"},      // -ier: exception list
      {"larger", "large", PartOfSpeech::Adjective, "size"},      // -er -> -e
      {"cat", "cat", PartOfSpeech::Noun, "feline"},              // a lemma as it stands
      {"running", "run", PartOfSpeech::Verb, ""},                // -ing, doubled consonant
      {"doing", "do", PartOfSpeech::Verb, ""},                   // a verb of two letters
  };
  for (const Case& c : cases) {
    // Names the word in any failure below, since the loop runs the same checks for each case.
    SCOPED_TRACE(c.word);
    const std::optional<WordMeaning> m = wordnet_->Meaning(c.word, 2);
    // ASSERT, not EXPECT, because the lines below dereference the optional; the check for an empty
    // list guards front() in the same way.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->lemma, c.lemma);
    EXPECT_EQ(Name(m->pos), Name(c.pos));
    ASSERT_FALSE(m->senses.empty());
    EXPECT_LE(m->senses.size(), 2u);
    // An empty expected text is found in any string, so for "running" and "doing" only the lemma
    // and part of speech are really tested.
    EXPECT_NE(m->senses.front().find(c.in_first_sense), std::string::npos) << m->senses.front();
    for (const std::string& sense : m->senses) {
      // In a WordNet gloss a semicolon parts the definition from its examples, so one left in a
      // sense means the cut was missed.
      EXPECT_EQ(sense.find(';'), std::string::npos) << "only the definition, no examples: " << sense;
      EXPECT_LE(sense.size(), 90u);
    }
  }
  // No nonsense from an abbreviation: "its" is no form of "it" (information technology), nor
  // "as" of "a" (a vitamin).
  for (const char* none : {"xyzzy", "the", "qwrts", "its"})
    EXPECT_FALSE(wordnet_->Meaning(none, 2).has_value()) << none;
}

// The hurtful or proper-noun sense has to go while the everyday one stays, so each case gives both
// a text that must be absent and one that must come first.
TEST_F(WordNetTest, ACardNeverShowsASlurAnObscenityOrAProperNoun) {
  struct Case {
    const char* word;
    const char* never;  // in no sense shown
    const char* first;  // in the first sense shown
  };
  const std::vector<Case> cases = {
      {"taco", "Mexican", "tortilla"},     {"tacos", "Mexican", "tortilla"},  {"paddy", "Irish", "rice"},
      {"dike", "lesbian", "barrier"},      {"dikes", "lesbian", "barrier"},   {"fairy", "homosexual", "magical"},
      {"guinea", "Italian", ""},           {"slit", "genitals", "opening"},   {"slits", "genitals", "opening"},
      {"boy", "Black", "male"},            {"nut", "goddess", "seed"},        {"panacea", "goddess", "remedy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Asks for five senses rather than two, so that an unwanted sense further down the list is
    // caught as well.
    const std::optional<WordMeaning> m = wordnet_->Meaning(c.word, 5);
    ASSERT_TRUE(m.has_value());
    for (const std::string& sense : m->senses) {
      EXPECT_EQ(sense.find(c.never), std::string::npos) << sense;
      EXPECT_EQ(sense.find("offensive"), std::string::npos) << sense;
    }
    EXPECT_NE(m->senses.front().find(c.first), std::string::npos) << m->senses.front();
  }
}

// Fixes the order of senses where usage counts give none: the object comes before the quantity or
// the event.
TEST_F(WordNetTest, SensesNoTaggedTextRanksPutTheMadeThingFirst) {
  struct Case {
    const char* word;
    const char* lemma;
    const char* first;
    const char* second;
  };
  const std::vector<Case> cases = {
      {"mugs", "mug", "with handle", ""},          // the drinking vessel, not "the quantity a mug holds"
      {"mixer", "mixer", "electronic", "kitchen"},  // the appliances, not the party
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::optional<WordMeaning> m = wordnet_->Meaning(c.word, 2);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->lemma, c.lemma);
    // Exactly two are needed, as both are indexed below. The empty second text for "mugs" accepts
    // any second sense.
    ASSERT_EQ(m->senses.size(), 2u);
    EXPECT_NE(m->senses[0].find(c.first), std::string::npos) << m->senses[0];
    EXPECT_NE(m->senses[1].find(c.second), std::string::npos) << m->senses[1];
  }
}

// ShortSense is static and works on the gloss alone, so this needs no dictionary and no fixture.
TEST(ShortSenseTest, KeepsTheDefinitionAndCutsALongOneAtAWord) {
  struct Case {
    const char* gloss;
    std::size_t max_chars;
    const char* sense;
  };
  // The limit includes the three dots. With 14 characters, "one two three..." would take 16, so
  // the cut falls back a word to "one two...", which takes 10. Trailing spaces are trimmed, and an
  // empty gloss stays empty.
  const std::vector<Case> cases = {
      {"a girl or young woman who is unmarried  ", 90, "a girl or young woman who is unmarried"},
      {"feed as in a meadow or pasture; \"the herd was grazing\"", 90, "feed as in a meadow or pasture"},
      {"one two three four five", 14, "one two..."},
      {"", 90, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WordNet::ShortSense(c.gloss, c.max_chars), c.sense) << c.gloss;
}

// Runs the real program on a tiny content folder and reads back what it wrote, so argument
// parsing, file names and counts are tested together.
TEST_F(WordNetTest, TheToolWritesTheFileTheLicenceAndTheCoverageReport) {
  // The process id keeps two test runs on one machine out of each other's folder; remove_all then
  // clears anything left under the same name.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ww_meanings_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "content");
  // Tabs part the fields and semicolons the items; the third field holds the answers. Each stream
  // is a temporary that closes at the end of its statement, so the files are complete before the
  // tool starts.
  std::ofstream(dir / "content" / "WordsGameData.txt") << "1_1\tl;a;s;s;e;s\tlasses;sea;zzxq\n";
  std::ofstream(dir / "content" / "WordsDailyGameData.txt") << "4_1\tw;r;y;e;s;t\twryest\n";
  // "sea" is also an answer above, so it must not be counted again: three lines here make two
  // extra words.
  std::ofstream(dir / "content" / "ExtraWords.txt") << "grazes\nsea\nqqzx\n";
  const std::string command = std::string(WW_MEANINGS_EXE) + " " + (dir / "out").string() + " --content " +
                              (dir / "content").string() + " --report " + (dir / "report.txt").string() +
                              " > " + (dir / "stdout.txt").string();
  // Nothing below can hold if the tool failed, so the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::ifstream file(dir / "out" / "data" / "meanings.txt");
  std::stringstream text;
  text << file.rdbuf();
  // The newline in front and the tab behind tie the match to a whole first field, so a longer word
  // ending in "lasses" cannot satisfy it.
  EXPECT_NE(text.str().find("\nlasses\tlass\tnoun\t"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("\ngrazes\tgraze\tverb\t"), std::string::npos);
  EXPECT_NE(text.str().find("\nwryest\twry\tadjective\t"), std::string::npos);
  EXPECT_EQ(text.str().find("zzxq"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "data" / "WordNet-LICENSE.txt"));

  std::stringstream out, report;
  out << std::ifstream(dir / "stdout.txt").rdbuf();
  report << std::ifstream(dir / "report.txt").rdbuf();
  // Answers: lasses, sea, wryest found, zzxq not; extras: grazes found, qqzx not (sea is an answer).
  // One line, as every build prints it; the words without a meaning are the report's.
  const std::string printed = out.str();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  // The closing bracket is left out of the expected text, so more may follow the percentage inside
  // it; the extra words' figure must end right there.
  EXPECT_NE(out.str().find("answers with a meaning 3 of 4 (75.00 %"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("extra words with a meaning 1 of 2 (50.00 %)"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("listed in " + (dir / "report.txt").string()), std::string::npos) << out.str();
  EXPECT_NE(report.str().find("answers with a meaning 3 of 4 (75.00 %"), std::string::npos) << report.str();
  // The words sit below their count, one a line and indented by two spaces.
  EXPECT_NE(report.str().find("answers without a meaning (1):\n  zzxq\n"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("extra words without a meaning (1):\n  qqzx\n"), std::string::npos)
      << report.str();
  std::filesystem::remove_all(dir);
}

TEST_F(WordNetTest, TheToolRefusesAMissingWordNetWithTheReason) {
  const std::string command =
      std::string(WW_MEANINGS_EXE) + " /tmp/ww_meanings_never --wordnet /nonexistent/wordnet 2>/dev/null";
  // std::system returns a wait status, not the exit code, so WEXITSTATUS has to unpack it. The
  // message on stderr is thrown away; the test looks at the code and at the absence of an output
  // file.
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_FALSE(std::filesystem::exists("/tmp/ww_meanings_never/data/meanings.txt"));
}

}  // namespace
}  // namespace meanings
