/*
 * Trims outer spaces, insists on digits, converts and then checks the range; each failure leaves
 * through one lambda, so the messages all have the same form.
 */
#include "tools/crossword/whole_number.h"

#include <charconv>

namespace crossword {

std::variant<long, NumberRefusal> read_whole_number(std::string_view field, std::string_view text,
                                                    long min_value, long max_value) {
  auto refuse = [&] {
    std::string message = std::string(field) + " \"" + std::string(text) + "\" is not a whole number from " +
                          std::to_string(min_value) + " to " + std::to_string(max_value);
    if (max_value < min_value) message += " (there are none)";
    return NumberRefusal{std::move(message)};
  };
  // Only the outer spaces go: " 12 " reads as 12, while "1 2" is refused. The message quotes the
  // text untrimmed.
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.empty()) return refuse();
  // from_chars() alone would take "-5" and stop quietly after the 1 of "1.5". Leading zeros pass,
  // so "007" is 7.
  for (char c : digits) {
    if (c < '0' || c > '9') return refuse();
  }
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Too many digits for a long is out of range as surely as a large value is.
  if (error != std::errc() || end != digits.data() + digits.size()) return refuse();
  if (value < min_value || value > max_value) return refuse();
  return value;
}

}  // namespace crossword
