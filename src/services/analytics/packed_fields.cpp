/*
 * Gathers report fields as text and joins them into one string. The numeric overloads convert
 * their value and pass it to the text overload, which is the one that stores. Fields keep the
 * order of the calls, and a repeated name is kept twice.
 */
#include "src/services/analytics/packed_fields.h"

#include <cstdio>

namespace wordwheel {

PackedFields& PackedFields::Add(std::string_view name, std::string_view value) {
  fields_.emplace_back(std::string(name), std::string(value));
  return *this;
}

PackedFields& PackedFields::Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }

PackedFields& PackedFields::Add(std::string_view name, long long value) {
  return Add(name, std::to_string(value));
}

PackedFields& PackedFields::Add(std::string_view name, float value) {
  char text[32];
  // The result fits easily: the longest finite form, such as "-1.234568e+07", takes 13 characters.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return Add(name, std::string_view(text));
}

std::string PackedFields::Text() const {
  std::string text;
  for (const auto& [name, value] : fields_) {
    // Testing the text is enough to spot the first field, since every field adds at least its ":".
    if (!text.empty()) text += '`';
    text += name + ":" + value;
  }
  return text;
}

}  // namespace wordwheel
