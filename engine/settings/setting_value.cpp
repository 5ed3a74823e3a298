#include "engine/settings/setting_value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

std::string_view to_string(SettingKind kind) {
  switch (kind) {
    case SettingKind::Int: return "int";
    case SettingKind::Float: return "float";
    case SettingKind::String: return "string";
  }
  return "string";
}

std::optional<SettingKind> parse_setting_kind(std::string_view text) {
  if (text == "int") return SettingKind::Int;
  if (text == "float") return SettingKind::Float;
  if (text == "string") return SettingKind::String;
  return std::nullopt;
}

double float_to_decimal_double(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  if (written.ec != std::errc()) return static_cast<double>(value);
  double decimal = 0;
  // from_chars, not strtod: the decimal point must not depend on the locale.
  if (std::from_chars(text, written.ptr, decimal).ec != std::errc()) return static_cast<double>(value);
  // Rounding the decimal twice (to double, then to float) can, in rare halfway cases, land on the
  // neighbouring float; the exact value is the safe answer then.
  return static_cast<float>(decimal) == value ? decimal : static_cast<double>(value);
}

}  // namespace engine
