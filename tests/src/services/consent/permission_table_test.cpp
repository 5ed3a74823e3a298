/*
 * Feeds ParsePermissionTable small tab-separated texts and compares the rows it returns. A line
 * becomes a row only when it has three fields or more, and each field is then cleaned of quotes
 * and escapes.
 */
#include "src/services/consent/permission_table.h"

#include <gtest/gtest.h>

namespace wordwheel {
namespace {

TEST(PermissionTable, RowsComeFromLinesOfAtLeastThreeTabbedFieldsInFileOrder) {
  // Of the four lines with text, two fall short of three fields and vanish. The spaces and the \r
  // around a row are trimmed, and a fourth field is dropped.
  const auto rows = ParsePermissionTable(
      "\n  Data\tWho\tWhy\r\n"
      "only\ttwo\n"
      "\n"
      "a\tb\tc\textra\n"
      "one field\n"
      "  x\ty\tz  \n\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (PermissionRowTexts{"Data", "Who", "Why"}));
  EXPECT_EQ(rows[1], (PermissionRowTexts{"a", "b", "c"}));
  EXPECT_EQ(rows[2], (PermissionRowTexts{"x", "y", "z"}));
}

TEST(PermissionTable, FieldsLoseSurroundingQuotesAndTurnBackslashNIntoALineBreak) {
  struct Case {
    const char* field;
    const char* shown;
  };
  const Case cases[] = {
      {R"("Showing ads,\nand counting them")", "Showing ads,\nand counting them"},
      {R"(""twice quoted"")", "twice quoted"},
      {R"(say "hi" here)", "say \"hi\" here"},
      {R"(back\slash)", "back\\slash"},
      {R"(ends with \)", "ends with \\"},
      {R"(\n\n)", "\n\n"},
      {R"("")", ""},
  };
  for (const Case& c : cases) {
    // The tested field sits in the middle, away from the trimming at the line's ends.
    const auto rows = ParsePermissionTable(std::string("a\t") + c.field + "\tc");
    ASSERT_EQ(rows.size(), 1u) << c.field;
    EXPECT_EQ(rows[0][1], c.shown) << c.field;
  }
}

TEST(PermissionTable, EmptyOrBlankTextGivesNoRows) {
  EXPECT_TRUE(ParsePermissionTable("").empty());
  EXPECT_TRUE(ParsePermissionTable(" \n\t\n ").empty());
}

}  // namespace
}  // namespace wordwheel
