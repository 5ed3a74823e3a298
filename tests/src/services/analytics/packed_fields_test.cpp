/*
 * Pins the exact text that analytics values and records are turned into. Fields are chained into
 * one string of key and value pairs, and a finished record becomes one line of JSON, so a change
 * in number format, separator or escaping shows up here.
 */
#include "src/services/analytics/packed_fields.h"

#include <gtest/gtest.h>

#include "src/services/analytics/analytics_records.h"

namespace wordwheel {
namespace {

TEST(PackedFieldsTest, FieldsJoinWithAGraveAccentAndFloatsKeepSevenDigits) {
  EXPECT_EQ(PackedFields().Add("I", "Game_Watch").Add("R", 1).Add("S", 0).Text(), "I:Game_Watch`R:1`S:0");
  EXPECT_EQ(PackedFields().Text(), "");
  EXPECT_EQ(PackedFields().Add("G", "").Text(), "G:");
  // Seven significant digits print 0.1f without its binary rounding tail. 1234567 still fits,
  // while the eight digits of 12345678 are rounded to 1.234568 and move to exponent form.
  const std::pair<float, const char*> floats[] = {{0.0f, "0"},
                                                  {12.5f, "12.5"},
                                                  {0.1f, "0.1"},
                                                  {1234567.0f, "1234567"},
                                                  {12345678.0f, "1.234568e+07"},
                                                  {-2.25f, "-2.25"}};
  for (const auto& [value, text] : floats)
    EXPECT_EQ(PackedFields().Add("D", value).Text(), std::string("D:") + text);
}

TEST(AnalyticsRecordsTest, EachRecordIsOneJsonLineWithAsciiEscapes) {
  using Kind = AnalyticsRecord::Kind;
  EXPECT_EQ(ToJsonLine({Kind::Count, "Home_Play", std::nullopt}),
            R"({"kind":"count","key":"Home_Play","value":null})");
  EXPECT_EQ(ToJsonLine({Kind::Log, "T06", "Home \"Play\""}),
            R"({"kind":"log","key":"T06","value":"Home \"Play\""})");
  EXPECT_EQ(ToJsonLine({Kind::Log, "T0C", "caf\xc3\xa9 \xe2\x82\xac\x7f"}),
            R"({"kind":"log","key":"T0C","value":"caf\u00e9 \u20ac\u007f"})");
  // A byte that is not UTF-8 does not lose the line.
  EXPECT_EQ(ToJsonLine({Kind::Log, "T0C", "a\xff"}), R"({"kind":"log","key":"T0C","value":"a\ufffd"})");
}

}  // namespace
}  // namespace wordwheel
