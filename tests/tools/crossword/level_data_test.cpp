#include "tools/crossword/level_data.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

TEST(LevelData, SplitsLettersAndAnswersAtSemicolonsAsTheListWritesThem) {
  struct Case {
    std::string letters_text, answers_text;
    std::vector<char> letters;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"s;t;o;n;e", "stone;tone;set", {'s', 't', 'o', 'n', 'e'}, {"stone", "tone", "set"}},
      // Empty answer pieces vanish, wherever they are.
      {"a;r;t", ";art;;rat;", {'a', 'r', 't'}, {"art", "rat"}},
      // A letters piece gives its first character; an empty one keeps its slot as code 0.
      {"st;;o", "so", {'s', '\0', 'o'}, {"so"}},
      {"", "", {'\0'}, {}},
      // Nothing is trimmed: a space is a character like any other.
      {"a; b", "ab; ba", {'a', ' '}, {"ab", " ba"}},
  };
  for (const Case& c : cases) {
    LevelData level("7_3", c.letters_text, c.answers_text);
    EXPECT_EQ(level.level, "7_3");
    EXPECT_EQ(level.letters, c.letters) << c.letters_text;
    EXPECT_EQ(level.answers, c.answers) << c.answers_text;
  }
}

}  // namespace
}  // namespace crossword
