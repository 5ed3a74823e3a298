/*
 * Pins down the calendar arithmetic of DateTime: fields to ticks and back, Unix seconds under a
 * local offset, steps over month and year ends, and strict parsing. Most results are compared as
 * ISO-like text, which shows date and time at once. The last test covers a clock that is moved by
 * hand.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, FieldsRoundTripThroughTicks) {
  struct Case {
    int y, mo, d, h, mi, s, weekday, day_of_year;
  };
  // Weekdays count from Sunday as 0, days of the year from 1: 15 March 2026 is day 31 + 28 + 15 =
  // 74, and 29 February 2024 is day 31 + 29 = 60.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 1, 1},          // the epoch of ticks was a Monday
      {1970, 1, 1, 0, 0, 0, 4, 1},       // a Thursday
      {2024, 2, 29, 23, 59, 59, 4, 60},  // leap day
      {2026, 3, 15, 12, 0, 0, 0, 74},    // a Sunday
      {2026, 12, 31, 8, 30, 5, 4, 365},
  };
  for (const Case& c : cases) {
    const DateTime t = DateTime::from_fields(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
    EXPECT_EQ(t.day_of_week(), c.weekday) << t.to_string();
    EXPECT_EQ(t.day_of_year(), c.day_of_year) << t.to_string();
    EXPECT_EQ(DateTime::from_ticks(t.ticks()), t);
  }
}

TEST(DateTime, TicksCountHundredNanosecondsSinceYearOneLocal) {
  // 2026-03-15 12:00:00 local, as .NET's DateTime.Ticks would give it.
  EXPECT_EQ(DateTime::from_fields(2026, 3, 15, 12, 0, 0).ticks(), 639091728000000000LL);
}

TEST(DateTime, UnixSecondsAreUtcWhateverTheLocalOffset) {
  // The last argument is the local offset in seconds: noon at +3600 is 11:00 UTC.
  const DateTime noon_in_berlin = DateTime::from_fields(2026, 3, 15, 12, 0, 0, 3600);
  const DateTime eleven_utc = DateTime::from_fields(2026, 3, 15, 11, 0, 0, 0);
  EXPECT_EQ(noon_in_berlin.unix_seconds(), eleven_utc.unix_seconds());
  EXPECT_EQ(DateTime::from_unix_seconds(noon_in_berlin.unix_seconds(), 3600), noon_in_berlin);
}

TEST(DateTime, ArithmeticCrossesMonthAndYearEnds) {
  const DateTime t = DateTime::from_fields(2026, 12, 31, 23, 59, 59);
  EXPECT_EQ(t.add_seconds(1).to_string(), "2027-01-01T00:00:00");
  // 31 days reach 31 January, 28 more reach 28 February, and the 60th is 1 March.
  EXPECT_EQ(t.add_days(60).to_string(), "2027-03-01T23:59:59");
  // February has no 31st, so the day is cut to the month's last.
  EXPECT_EQ(DateTime::from_fields(2026, 1, 31).add_months(1).to_string(), "2026-02-28T00:00:00");
  EXPECT_EQ(t.date().to_string(), "2026-12-31T00:00:00");
  EXPECT_EQ(DateTime::from_fields(2026, 13, 1).to_string(), "2027-01-01T00:00:00");
}

TEST(DateTime, ParseAcceptsOnlyWellFormedInstants) {
  EXPECT_EQ(DateTime::parse("2026-03-15T11:00:00")->to_string(), "2026-03-15T11:00:00");
  EXPECT_TRUE(DateTime::parse("2026-03-15 11:00:00").has_value());
  // Unlike from_fields, which rolls month 13 into the next year, parsing refuses a field out of
  // range, as it does a missing time or a stray character at either end.
  for (const char* bad : {"", "2026-03-15", "2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-03-15T24:00:00",
                          "2026-03-15T11:00:0x", "x026-03-15T11:00:00"})
    EXPECT_FALSE(DateTime::parse(bad).has_value()) << bad;
}

TEST(SteppedLocalClock, MovesOnlyWhenAdvanced) {
  SteppedLocalClock clock(DateTime::from_fields(2026, 3, 15, 11, 59, 59));
  EXPECT_EQ(clock.now().to_string(), "2026-03-15T11:59:59");
  clock.advance(1.0);
  EXPECT_EQ(clock.now().to_string(), "2026-03-15T12:00:00");
}

}  // namespace
}  // namespace engine
