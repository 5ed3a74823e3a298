// Where a card's text comes from: our own senses first, then WordNet, then a regular derivation
// of a word WordNet lists.
#include "tools/meanings/card_meanings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace meanings {
namespace {

// One WordNet and one set of cards serve the whole suite, as reading the dictionary for each test
// would be slow. Null pointers mean that loading failed, and SetUp then skips the tests.
class CardMeaningsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wordnet_ = new WordNet;
    cards_ = new CardMeanings(*wordnet_);
    // The || stops at the first failure, so our senses are not read when WordNet fails and error_
    // keeps the reason of the step that failed. Both pointers are cleared together, so testing
    // cards_ alone is enough later.
    if (!wordnet_->Load("/usr/share/wordnet", error_) || !cards_->LoadOwnSenses(WW_OWN_SENSES, error_)) {
      delete cards_;
      delete wordnet_;
      cards_ = nullptr;
      wordnet_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    // The cards go first because they were built on *wordnet_. After a failed load both are null,
    // and delete does nothing.
    delete cards_;
    delete wordnet_;
  }
  void SetUp() override {
    if (!cards_) GTEST_SKIP() << "WordNet or our senses cannot be read: " << error_;
  }
  static inline WordNet* wordnet_ = nullptr;
  static inline CardMeanings* cards_ = nullptr;
  static inline std::string error_;
};

TEST_F(CardMeaningsTest, EachWordGetsItsSenseFromTheRightSource) {
  struct Case {
    const char* word;
    const char* lemma;
    const char* part_of_speech;
    const char* first_sense;
  };
  const std::vector<Case> cases = {
      {"because", "because", "conjunction", "for the reason that"},  // ours: WordNet has no function words
      {"among", "among", "preposition", "in the middle of"},
      {"main", "main", "adjective", "chief in size"},                // ours: WordNet's gloss reads as a noun
      {"rehires", "rehire", "verb", "hire again"},                   // derived from WordNet's "hire"
      {"rosily", "rosily", "adverb", "in a rosy way"},
      {"wryness", "wryness", "noun", "the quality of being wry"},
      {"taunters", "taunter", "noun", "one that taunts"},
      {"cat", "cat", "noun", "feline"},                              // WordNet's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::optional<WordMeaning> m = cards_->Meaning(c.word, 2);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->lemma, c.lemma);
    // A filled pos_name wins over the enum's name; this is how a sense of ours can be a
    // "conjunction" or a "preposition".
    EXPECT_EQ(m->pos_name.empty() ? std::string(Name(m->pos)) : m->pos_name, c.part_of_speech);
    ASSERT_FALSE(m->senses.empty());
    EXPECT_NE(m->senses.front().find(c.first_sense), std::string::npos) << m->senses.front();
    EXPECT_TRUE(cards_->Explains(c.word));
  }
  EXPECT_FALSE(cards_->Meaning("qwrts", 2).has_value());
  EXPECT_FALSE(cards_->Explains("qwrts"));
  EXPECT_FALSE(cards_->Explains("mick")) << "a slur in its only sense explains nothing";
}

// A plain TEST without the fixture, so it runs even where WordNet is not installed.
TEST(CardMeaningsFile, AMalformedLineOfOurSensesIsRefusedWithItsLine) {
  const std::string file = ::testing::TempDir() + "own_senses_bad.txt";
  std::ofstream(file) << "# note\nand\tand\tconjunction\talso\nbecause\tbecause\n";
  WordNet wordnet;
  CardMeanings cards(wordnet);
  std::string error;
  EXPECT_FALSE(cards.LoadOwnSenses(file, error));
  EXPECT_NE(error.find("own_senses_bad.txt:3:"), std::string::npos) << error;
}

}  // namespace
}  // namespace meanings
