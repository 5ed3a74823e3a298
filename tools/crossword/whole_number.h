#pragma once
// Reads a whole number typed by a designer (a text field or a command-line argument) and refuses
// anything else with a message that names the field, the text and the range.
//
//   auto n = read_whole_number("level number", "12", 1, 40);   // holds 12
//   auto m = read_whole_number("level number", "1.5", 1, 40);  // holds the message
//   // m: level number "1.5" is not a whole number from 1 to 40
//
// Accepted: decimal digits only, with spaces around them allowed (text fields keep them). Refused:
// signs, fractions, exponents, empty text, and values outside [min_value, max_value] (an
// empty range, max_value < min_value, refuses everything with "there are none").
#include <string>
#include <string_view>
#include <variant>

namespace crossword {

struct NumberRefusal {
  std::string message;
};

std::variant<long, NumberRefusal> read_whole_number(std::string_view field, std::string_view text,
                                                    long min_value, long max_value);

}  // namespace crossword
