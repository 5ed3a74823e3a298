// The block list's three sources and the bonus-only words, on small lists of our own and on the
// shipped ones with Debian's WordNet.
#include "tools/levelgen/word_judge.h"

#include <gtest/gtest.h>

#include "tests/tools/levelgen/test_files.h"

namespace levelgen {
namespace {

using testing::ScratchDir;

// The judge is built from lists in memory, with a null last argument, so the verdicts rest on
// these four entries. An inflected word is blocked through its base: "titties" leads back to
// "titty" by -ies to -y, while "spices" leads back to "spice", which is not listed, and not to
// "spic".
TEST(WordJudge, AListedWordBlocksItsPluralAndThirdPersonButNoLongerWordThatMerelyStartsSo) {
  const WordJudge judge({"spic", "ass", "asses", "titty"}, {}, {}, nullptr);
  struct Case {
    const char* word;
    bool blocked;
  };
  const std::vector<Case> cases = {
      {"spic", true},  {"spics", true},   {"ass", true},     {"asses", true}, {"titties", true},
      {"spice", false}, {"spices", false}, {"assess", false}, {"sass", false}, {"tit", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!judge.why_blocked(c.word).empty(), c.blocked) << c.word;
}

TEST(WordJudge, TheKeptListSavesNaughtyWordsEntriesButNeverOverridesOurOwnList) {
  ScratchDir dir;
  testing::write_text(dir.path() / "naughty.json", R"(["butt", "blowjob", "two girls one cup", "s&m"])");
  testing::write_text(dir.path() / "own.txt", "sheeny\nbutt\n");
  testing::write_text(dir.path() / "kept.txt", "butt   # the thick end\nblowjob\n");
  testing::write_text(dir.path() / "none.txt", "");
  // Only single words are read: the phrase and the entry with an ampersand are dropped, and the
  // set sorts the rest whatever their order in the JSON.
  EXPECT_EQ(read_naughty_words(dir.path() / "naughty.json"), (std::set<std::string>{"blowjob", "butt"}));

  // The kept list now loses its second word, so that word falls to the JSON list again. "butt"
  // stays kept, which leaves our own list as the only one that can block it.
  testing::write_text(dir.path() / "kept.txt", "butt\n");
  // Never loaded, so the reasons below have to come from the files.
  const meanings::WordNet no_wordnet;
  const WordJudge judge = WordJudge::load({dir.path() / "naughty.json", dir.path() / "own.txt", dir.path() / "kept.txt",
                                           dir.path() / "none.txt", dir.path() / "none.txt", {}, {}},
                                          no_wordnet);
  // Only the singular is in the JSON, so the plural is blocked through it and reports the same
  // source.
  EXPECT_EQ(judge.why_blocked("blowjobs"), "naughty-words");
  EXPECT_EQ(judge.why_blocked("butt"), "our block list");
  EXPECT_EQ(judge.why_blocked("sheeny"), "our block list");
  EXPECT_EQ(judge.why_blocked("cat"), "");
}

TEST(WordJudge, WordNetBlocksAWordHurtfulInEverySenseAndKeepsOneWithAnInnocentSense) {
  const WordJudge& judge = testing::shipped_judge();
  struct Case {
    const char* word;
    bool blocked;
  };
  const std::vector<Case> cases = {
      {"mick", true},    {"micks", true},  {"greaser", true}, {"whitey", true},  // slurs in every sense
      {"taco", false},   {"paddy", false}, {"dike", false},   {"fairy", false},  // an everyday sense beside one
      {"guinea", false}, {"slit", false},  {"boy", false},    {"runt", false},   // or kept by our list
  };
  // An empty reason means the word is allowed; this checks the verdict, not which source gave it.
  for (const Case& c : cases) EXPECT_EQ(!judge.why_blocked(c.word).empty(), c.blocked) << c.word;
  for (const char* word : {"sheeny", "pouf", "poufs", "papist", "queers", "blowjob", "blowjobs"})
    EXPECT_FALSE(judge.why_blocked(word).empty()) << word << " is mostly a slur or vulgar";
}

TEST(WordJudge, ArchaicWordsAreBonusWordsOnly) {
  const WordJudge& judge = testing::shipped_judge();
  for (const char* word : {"thee", "thou", "thy", "thine", "nigh", "nay", "sire", "hath", "doth", "ere"}) {
    EXPECT_TRUE(judge.is_bonus_only(word)) << word;
    EXPECT_EQ(judge.why_blocked(word), "") << word << " stays a bonus word";
  }
  // "art" and "wilt" have archaic verb uses too, but as everyday words they must stay out of the
  // bonus-only set.
  for (const char* word : {"cat", "night", "art", "wilt"}) EXPECT_FALSE(judge.is_bonus_only(word)) << word;
}

}  // namespace
}  // namespace levelgen
