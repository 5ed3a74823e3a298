/*
 * Fetches the JSON text of a configuration id, flattens its members into text in configs and
 * parses integers from there on demand. The text stage lets a derived class read its own keys
 * through ConfigInt after the base GetConfig has run. Reset actions from the registries gather in
 * one list, which ResetAll runs in order of registration.
 */
#include "src/services/ads/tarn_abt_config.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "src/services/ads/zun_brio.h"

namespace wordwheel {
namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::optional<int> parse_int(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  // from_chars rejects a leading plus, so it is removed here. "+7" gives 7, but "+-7" must be
  // refused before the rest parses as -7.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters fail the parse: "1.5" stops after the 1.
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string text_form(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

}  // namespace

void TarnAbtConfigBase::GetConfig() {
  WriteLog("StartGetConfig");
  const std::string text = ZunBrio::GetAbtConfig(adid).value_or("");
  WriteLog(adid + " = " + text);
  if (!text.empty()) {
    // Malformed text yields a discarded value instead of an exception, and is_object then turns it
    // away.
    const nlohmann::json config = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (config.is_object()) {
      for (const auto& [key, value] : config.items()) configs[key] = text_form(value);
    }
  }
  if (std::optional<int> value = ConfigInt("open")) open = *value > 0;
}

std::optional<int> TarnAbtConfigBase::ConfigInt(std::string_view key) const {
  auto it = configs.find(key);
  if (it == configs.end()) return std::nullopt;
  return parse_int(it->second);
}

void TarnAbtConfigBase::OnResetAll(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void TarnAbtConfigBase::ResetAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace wordwheel
