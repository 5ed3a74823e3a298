/*
 * Checks that ids of the form chapter_level are parsed strictly and turned into one running
 * number. A malformed id or a number too large for int gives no value.
 */
#include "src/core/level_id.h"

#include <gtest/gtest.h>

namespace wordwheel {
namespace {

TEST(LevelIdTest, TwoDecimalNumbersAroundTheBarAndNothingElse) {
  struct Case {
    const char* id;
    std::optional<std::pair<int, int>> parts;
    long long shown;
  };
  // The shown number counts five levels a chapter: 12_3 gives 11 * 5 + 3 = 58.
  const Case cases[] = {
      {"1_1", {{1, 1}}, 1},        {"12_3", {{12, 3}}, 58}, {"2000_5", {{2000, 5}}, 10000},
      {"1_", std::nullopt, 0},     {"_2", std::nullopt, 0}, {"1_2a", std::nullopt, 0},
      {"12", std::nullopt, 0},     {"", std::nullopt, 0},   {"99999999999_1", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<LevelId> id = ParseLevelId(c.id);
    ASSERT_EQ(id.has_value(), c.parts.has_value());
    if (!id) continue;
    EXPECT_EQ(id->chapter, c.parts->first);
    EXPECT_EQ(id->level, c.parts->second);
    EXPECT_EQ(id->ShownNumber(), c.shown);
  }
  // The sum passes the int range, so it has to be computed in long long.
  EXPECT_EQ((LevelId{2147483647, 2147483647}).ShownNumber(), 5 * 2147483646LL + 2147483647);
}

}  // namespace
}  // namespace wordwheel
