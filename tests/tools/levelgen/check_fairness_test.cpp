// The rarity of the answers per hundred chapters, on a few levels and a lexicon of our own.
#include "tools/levelgen/check_fairness.h"

#include <gtest/gtest.h>

#include "tests/tools/levelgen/test_files.h"

namespace levelgen {
namespace {

// Each case sets chapter 101 against the same first chapter, so only the later answers decide
// whether a fault is due. An equal or a rarer set passes, and only a drop is reported.
TEST(DifficultyGrows, ABandOfChaptersWithEasierWordsThanTheOneBeforeIsAFaultAtItsFirstLevel) {
  Lexicon lexicon;
  // The number is the list size, higher for rarer words. "ant;tan" holds only size 10 words and so
  // falls below "act;cat;scant", which has one of size 35.
  for (const char* word : {"cat", "act", "tan", "ant"}) lexicon.add(word, 10);
  for (const char* word : {"scant", "cants"}) lexicon.add(word, 35);
  lexicon.finish();
  const WordJudge judge({}, {}, {}, nullptr);
  struct Case {
    const char* name;
    const char* later_answers;  // chapter 101's, after chapter 1's "cat;act;scant"
    bool fault;
  };
  const std::vector<Case> cases = {
      {"as hard", "act;cat;scant", false},
      {"harder", "scant;cants", false},
      {"easier", "ant;tan", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ids 1_1 and 101_1 put the levels in different hundreds. Chapter 101 is alone in its band,
    // hence "101-101" in the message.
    const std::vector<NumberedLine> lines = {{1, "1_1\ts;c;a;n;t\tact;cat;scant"},
                                             {2, std::string("101_1\ts;c;a;n;t\t") + c.later_answers}};
    std::vector<Fault> faults;
    check_difficulty_grows("levels.txt", lines, lexicon, faults);
    ASSERT_EQ(faults.size(), c.fault ? 1u : 0u);
    if (c.fault) {
      EXPECT_EQ(faults[0].line, 2);
      EXPECT_NE(faults[0].message.find("the words of chapters 101-101 are easier than those before them"),
                std::string::npos)
          << faults[0].message;
    }
  }
}

}  // namespace
}  // namespace levelgen
