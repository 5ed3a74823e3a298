#pragma once
// Local date and time, the way the game reads the wall clock.
//
// A DateTime is a local wall-clock instant: ticks of 100 ns since 0001-01-01 00:00:00 local time,
// plus the offset of local time from UTC in seconds (so unix_seconds() can give UTC).
// Arithmetic keeps the offset. Month 1..12, day 1..31, weekday 0 = Sunday .. 6 = Saturday,
// day of year 1..366.
//
// LocalClock is the injected source of "now". SystemLocalClock is the only code that reads the
// system clock; SteppedLocalClock starts at a given instant and moves only when told (tests, the
// headless runner, which advances it with every frame).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  DateTime() = default;
  // Out-of-range fields are normalised (month 13 is January of the next year, and so on).
  static DateTime from_fields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int utc_offset_sec = 0);
  static DateTime from_ticks(std::int64_t ticks, int utc_offset_sec = 0);
  static DateTime from_unix_seconds(std::int64_t unix_sec, int utc_offset_sec);
  // "YYYY-MM-DDTHH:MM:SS" (or with a space instead of 'T'); nullopt when malformed or out of range.
  static std::optional<DateTime> parse(std::string_view text, int utc_offset_sec = 0);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int day_of_week() const;
  int day_of_year() const;
  static int days_in_month(int year, int month);
  static bool is_leap_year(int year);

  std::int64_t ticks() const { return ticks_; }
  std::int64_t unix_seconds() const;  // UTC
  int utc_offset_sec() const { return utc_offset_sec_; }

  DateTime date() const;  // the same day at 00:00:00
  DateTime add_seconds(double seconds) const;
  DateTime add_days(int days) const { return from_ticks(ticks_ + days * kTicksPerDay, utc_offset_sec_); }
  DateTime add_months(int months) const;
  // Seconds from `other` to this (positive when this is later).
  double seconds_since(const DateTime& other) const {
    return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
  }

  std::string to_string() const;  // "YYYY-MM-DDTHH:MM:SS"

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  int utc_offset_sec_ = 0;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime now() const = 0;
};

class SystemLocalClock final : public LocalClock {
 public:
  DateTime now() const override;
};

class SteppedLocalClock final : public LocalClock {
 public:
  explicit SteppedLocalClock(DateTime start) : now_(start) {}
  DateTime now() const override { return now_; }
  void set(DateTime when) { now_ = when; }
  void advance(double seconds) { now_ = now_.add_seconds(seconds); }

 private:
  DateTime now_;
};

// The machine's local UTC offset at the given UTC instant (reads the system time zone).
int system_utc_offset_sec(std::int64_t unix_sec);

}  // namespace engine
