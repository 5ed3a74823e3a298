/*
 * Calendar arithmetic on a single count of 100 ns ticks since 0001-01-01, held in local time with
 * the UTC offset stored beside it. Building a value turns fields into days and then ticks; reading
 * a field floors the ticks to a day, hour or minute and works on the remainder. The offset matters
 * only when converting to or from Unix time. The clock at the end joins the system time with the
 * zone's offset at that instant.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date (H. Hinnant's civil algorithms,
// shifted from the 1970 epoch).
constexpr std::int64_t kDaysFrom0001To1970 = 719'162;

// Works in eras of 400 years, 146097 days each, with years that begin on March 1 so that a leap
// day falls at the end. For 0001-01-01 the year becomes 0 and the day of the era 306, and 306 -
// 719468 + 719162 gives 0.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first: -1 belongs to era -1,
  // not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysFrom0001To1970;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The inverse of days_from_civil. Day 0 gives day 306 of year 0 counted from March, month index
// 10, which is January 1; the last line then moves January and February into the next year, 1.
Civil civil_from_days(std::int64_t days_since_0001) {
  std::int64_t z = days_since_0001 - kDaysFrom0001To1970 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day closing year 3; a
  // plain division would already say 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

// Rounds down where / rounds towards zero: -1 by 10 gives -1, not 0. Times before the starting
// point thus fall in the earlier day or second.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

bool DateTime::is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

// Fields out of range carry over instead of failing: month 14 of 2023 is February 2024, and
// February 30 of 2023 is March 2.
DateTime DateTime::from_fields(int year, int month, int day, int hour, int minute, int second,
                               int utc_offset_sec) {
  // Normalise the month first so that days_from_civil sees 1..12.
  std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
  const std::int64_t y = floor_div(months, 12);
  const unsigned m = static_cast<unsigned>(months - y * 12 + 1);
  const std::int64_t days = days_from_civil(y, m, 1) + (day - 1);
  const std::int64_t secs = days * 86'400 + static_cast<std::int64_t>(hour) * 3600 +
                            static_cast<std::int64_t>(minute) * 60 + second;
  return from_ticks(secs * kTicksPerSecond, utc_offset_sec);
}

// Ticks are taken as local time already; the offset is stored, not applied.
DateTime DateTime::from_ticks(std::int64_t ticks, int utc_offset_sec) {
  DateTime t;
  t.ticks_ = ticks;
  t.utc_offset_sec_ = utc_offset_sec;
  return t;
}

DateTime DateTime::from_unix_seconds(std::int64_t unix_sec, int utc_offset_sec) {
  const std::int64_t local_sec = unix_sec + utc_offset_sec + kDaysFrom0001To1970 * 86'400;
  return from_ticks(local_sec * kTicksPerSecond, utc_offset_sec);
}

std::optional<DateTime> DateTime::parse(std::string_view text, int utc_offset_sec) {
  // With the length fixed, every index read below is in range.
  if (text.size() != 19) return std::nullopt;
  auto digits = [&](std::size_t pos, std::size_t n, int& out) {
    out = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d) ||
      (text[10] != 'T' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
      text[16] != ':' || !digits(17, 2, s))
    return std::nullopt;
  // from_fields would roll February 29 of 2023 into March, so impossible dates are refused here.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return from_fields(y, mo, d, h, mi, s, utc_offset_sec);
}

int DateTime::year() const { return static_cast<int>(civil_from_days(floor_div(ticks_, kTicksPerDay)).year); }
int DateTime::month() const { return static_cast<int>(civil_from_days(floor_div(ticks_, kTicksPerDay)).month); }
int DateTime::day() const { return static_cast<int>(civil_from_days(floor_div(ticks_, kTicksPerDay)).day); }
// One tick before the starting point floors to day -1 and leaves nearly a full day, so the hour
// reads 23.
int DateTime::hour() const {
  return static_cast<int>((ticks_ - floor_div(ticks_, kTicksPerDay) * kTicksPerDay) / (3600 * kTicksPerSecond));
}
int DateTime::minute() const {
  return static_cast<int>((ticks_ - floor_div(ticks_, 3600 * kTicksPerSecond) * 3600 * kTicksPerSecond) /
                          (60 * kTicksPerSecond));
}
int DateTime::second() const {
  return static_cast<int>((ticks_ - floor_div(ticks_, 60 * kTicksPerSecond) * 60 * kTicksPerSecond) /
                          kTicksPerSecond);
}
int DateTime::millisecond() const {
  return static_cast<int>((ticks_ - floor_div(ticks_, kTicksPerSecond) * kTicksPerSecond) / 10'000);
}

int DateTime::day_of_week() const {
  // 0001-01-01 was a Monday.
  const std::int64_t days = floor_div(ticks_, kTicksPerDay);
  // 0 is Sunday. Day 0 gives 1, and the added 7 keeps earlier days positive: day -2 gives 6,
  // Saturday.
  return static_cast<int>(((days + 1) % 7 + 7) % 7);
}

int DateTime::day_of_year() const {
  const std::int64_t days = floor_div(ticks_, kTicksPerDay);
  const Civil c = civil_from_days(days);
  return static_cast<int>(days - days_from_civil(c.year, 1, 1)) + 1;
}

// Undoes from_unix_seconds, dropping any fraction of a second: 1970-01-01 02:00 at an offset of
// 7200 gives 0.
std::int64_t DateTime::unix_seconds() const {
  return floor_div(ticks_, kTicksPerSecond) - kDaysFrom0001To1970 * 86'400 - utc_offset_sec_;
}

DateTime DateTime::date() const {
  return from_ticks(floor_div(ticks_, kTicksPerDay) * kTicksPerDay, utc_offset_sec_);
}

// Rounds to the nearest tick and keeps the offset, even if the zone's own offset differs at the
// new time.
DateTime DateTime::add_seconds(double seconds) const {
  return from_ticks(ticks_ + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)), utc_offset_sec_);
}

DateTime DateTime::add_months(int months) const {
  // Like .NET: the day is clamped to the length of the target month.
  const std::int64_t total = static_cast<std::int64_t>(year()) * 12 + (month() - 1) + months;
  const int y = static_cast<int>(floor_div(total, 12));
  const int m = static_cast<int>(total - static_cast<std::int64_t>(y) * 12 + 1);
  // January 31 of 2024 plus one month has its day cut to 29.
  const int d = std::min(day(), days_in_month(y, m));
  // Carried over in ticks, because from_fields takes whole seconds and would lose the fraction.
  const std::int64_t time_of_day = ticks_ - floor_div(ticks_, kTicksPerDay) * kTicksPerDay;
  return from_ticks(from_fields(y, m, d, 0, 0, 0, utc_offset_sec_).ticks_ + time_of_day, utc_offset_sec_);
}

// Leaves out the fraction and the offset, so parse needs the offset given again.
std::string DateTime::to_string() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(), minute(),
                second());
  return buf;
}

// Seconds east of UTC at the given instant, so daylight saving is that of the moment asked about,
// not of today.
int system_utc_offset_sec(std::int64_t unix_sec) {
  const std::time_t t = static_cast<std::time_t>(unix_sec);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

DateTime SystemLocalClock::now() const {
  using namespace std::chrono;
  const auto since_epoch = system_clock::now().time_since_epoch();
  const std::int64_t micros = duration_cast<microseconds>(since_epoch).count();
  const std::int64_t unix_sec = floor_div(micros, 1'000'000);
  const int offset = system_utc_offset_sec(unix_sec);
  const DateTime whole = DateTime::from_unix_seconds(unix_sec, offset);
  // from_unix_seconds takes whole seconds, so the rest is added here at 10 ticks per microsecond:
  // 250,000 become 2,500,000 ticks.
  return DateTime::from_ticks(whole.ticks() + (micros - unix_sec * 1'000'000) * 10, offset);
}

}  // namespace engine
