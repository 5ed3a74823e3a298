/*
 * Checks the text form of levels in both directions: ids parsed and printed, records joined with
 * tabs and semicolons, and lines split again.
 */
#include "tools/levelgen/level_record.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

TEST(LevelId, AcceptsOnlyTwoPositiveNumbersJoinedByAnUnderscore) {
  struct Case {
    const char* text;
    std::optional<LevelId> id;
  };
  // A leading zero is refused, so a level has one spelling only. 9999999999 is more than a 32-bit
  // int holds, and gives no id instead of an overflowed one.
  const Case cases[] = {
      {"1_1", LevelId{1, 1}}, {"17_5", LevelId{17, 5}}, {"2000_5", LevelId{2000, 5}},
      {"0_1", std::nullopt},  {"1_0", std::nullopt},    {"01_1", std::nullopt},
      {"1_", std::nullopt},   {"_1", std::nullopt},     {"1_1_1", std::nullopt},
      {"4_A", std::nullopt},  {"-1_2", std::nullopt},   {"1 _2", std::nullopt},
      {"", std::nullopt},     {"12", std::nullopt},     {"9999999999_1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_level_id(c.text), c.id) << '"' << c.text << '"';
  EXPECT_EQ(format_level_id({3, 4}), "3_4");
}

TEST(LevelRecord, FormatsAsTabSeparatedFieldsOfSemicolonLists) {
  const LevelRecord record{{3, 4}, "word", {"row", "word"}};
  EXPECT_EQ(format_record(record), "3_4\tw;o;r;d\trow;word");
}

TEST(LevelRecord, SplitKeepsEmptyPieces) {
  EXPECT_EQ(split("a;;b", ';'), (std::vector<std::string_view>{"a", "", "b"}));
  // Empty text gives one empty piece, not none, so the first element exists even for an empty
  // line.
  EXPECT_EQ(split("", ';'), (std::vector<std::string_view>{""}));
  EXPECT_EQ(split("x\ty\tz\tw", '\t').size(), 4u);
}

}  // namespace
}  // namespace levelgen
