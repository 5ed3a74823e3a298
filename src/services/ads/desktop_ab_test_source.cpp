/*
 * Splits one JSON object into a text per configuration id, so that later lookups need neither the
 * file nor the parser. FromFile only reads the bytes and leaves parsing and checking to FromText;
 * both return a usable source even on failure, just an empty one.
 */
#include "src/services/ads/desktop_ab_test_source.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wordwheel {

DesktopAbTestSource DesktopAbTestSource::FromFile(const std::filesystem::path& path, engine::Log& log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log.log("AbTest = no configuration file " + path.string() + "; every configuration keeps its defaults");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str(), path.string(), log);
}

DesktopAbTestSource DesktopAbTestSource::FromText(std::string_view json_text, std::string_view origin,
                                                  engine::Log& log) {
  DesktopAbTestSource source;
  // Without exceptions, malformed text gives a discarded value, which is not an object either, so
  // the check below covers both cases.
  const nlohmann::json all = nlohmann::json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  if (!all.is_object()) {
    log.error("AbTest = " + std::string(origin) +
              " is not a JSON object from configuration id to configuration; every configuration keeps its "
              "defaults");
    return source;
  }
  for (const auto& [id, config] : all.items()) {
    if (!config.is_object()) {
      log.warning("AbTest = " + std::string(origin) + ": the configuration of \"" + id +
                  "\" is not a JSON object; left out");
      continue;
    }
    // Written out again in compact form: { "open": 1 } is kept as {"open":1}.
    source.texts_[id] = config.dump();
  }
  return source;
}

std::optional<std::string> DesktopAbTestSource::config_text(std::string_view id) {
  auto it = texts_.find(id);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

}  // namespace wordwheel
