#pragma once
// What one stored setting holds, and the map the store keeps in memory.
//
// A setting is an int, a float or a string; its kind is part of it, so a key written as a float
// is never read back as an int. The kind names are the ones the file keeps in its `kind` column
// ("int", "float", "string") so that outside tools can read the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;

enum class SettingKind { Int, Float, String };

inline SettingKind kind_of(const SettingValue& value) { return static_cast<SettingKind>(value.index()); }
// "int", "float" or "string".
std::string_view to_string(SettingKind kind);
// nullopt for any other text.
std::optional<SettingKind> parse_setting_kind(std::string_view text);

// The double nearest to the shortest decimal that reads back as `value` (0.1f gives 0.1, not
// 0.100000001490116), so the file and the JSON dump show what the game wrote. Converting the
// result back to float always gives `value` again.
double float_to_decimal_double(float value);

// Lets the maps be searched with a string_view, so a read does not build a std::string.
struct SettingKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Every stored key with its value.
using SettingsMap = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;
// A set of keys.
using SettingsKeys = std::unordered_set<std::string, SettingKeyHash, std::equal_to<>>;
// One frame's changes: a value to store, or nullopt to delete the key.
using SettingsChanges = std::unordered_map<std::string, std::optional<SettingValue>, SettingKeyHash, std::equal_to<>>;

}  // namespace engine
