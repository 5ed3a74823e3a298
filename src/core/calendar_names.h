#pragma once
// The labels the calendar shows (and the level panel's announcements say): month names (Ab_Month, 1 = January .. 12 = December, 0 = "none")
// and weekday headings (Ab_Week, 0 = "Sun" .. 6 = "Sat", numbered like DateTime::day_of_week).
// Any other number gives an empty label.
#include <array>
#include <string_view>

namespace wordwheel {

inline std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 13> kNames = {
      "none", "January", "February", "March",     "April",   "May",      "June",
      "July", "August",  "September", "October", "November", "December"};
  return month >= 0 && month <= 12 ? kNames[static_cast<std::size_t>(month)] : std::string_view{};
}

inline std::string_view WeekdayName(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return weekday >= 0 && weekday <= 6 ? kNames[static_cast<std::size_t>(weekday)] : std::string_view{};
}

}  // namespace wordwheel
