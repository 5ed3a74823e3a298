/*
 * Turns JSON settings text into an AppConfig and hands out the bound one. FromFile reads the whole
 * file and passes it to FromText, which starts from the defaults and overwrites a field only where
 * the table of members finds a text value. Problems end in a log line and a kept default, so the
 * caller gets a usable config either way. Get depends on an earlier Bind and otherwise answers a
 * default config.
 */
#include "src/services/app_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace wordwheel {
namespace {

// One text setting: where it sits in the JSON and, as a pointer to member, which AppConfig field
// receives it. A new text setting needs a row in the table as well as its field, or the loop in
// FromText does not read it.
struct Member {
  std::string_view section;
  std::string_view key;
  std::string AppConfig::*field;
};

// The file's shape, one line per member; the README lists the same.
constexpr Member kMembers[] = {
    {"store", "app_id_android", &AppConfig::app_id_android},
    {"store", "app_id_ios", &AppConfig::app_id_ios},
    {"tarn_analysis", "product_id_android", &AppConfig::tarn_product_id_android},
    {"tarn_analysis", "channel_id_android", &AppConfig::tarn_channel_id_android},
    {"tarn_analysis", "product_id_ios", &AppConfig::tarn_product_id_ios},
    {"tarn_analysis", "channel_id_ios", &AppConfig::tarn_channel_id_ios},
    {"analytics", "channel_id", &AppConfig::channel_id},
    {"analytics", "apps_flyer_app_key", &AppConfig::apps_flyer_app_key},
    {"analytics", "first_package_app_key", &AppConfig::first_package_app_key},
    {"analytics", "second_package_app_key_android", &AppConfig::second_package_app_key_android},
    {"analytics", "second_package_app_key_ios", &AppConfig::second_package_app_key_ios},
    {"reyun", "app_id", &AppConfig::reyun_app_id},
    {"reyun", "host", &AppConfig::reyun_host},
    {"feedback", "address", &AppConfig::feedback_address},
    {"share", "landing_url", &AppConfig::share_landing_url},
    {"notification", "title", &AppConfig::notification_title},
    {"leaderboards", "android", &AppConfig::leaderboard_id_android},
    {"leaderboards", "ios", &AppConfig::leaderboard_id_ios},
    {"web", "url_android", &AppConfig::url_android},
    {"web", "url_ios", &AppConfig::url_ios},
    {"privacy_policy", "url_android", &AppConfig::privacy_policy_url_android},
    {"privacy_policy", "url_ios", &AppConfig::privacy_policy_url_ios},
    {"privacy_policy", "url", &AppConfig::privacy_policy_url},
};

void warn(engine::Log* log, std::string_view origin, const std::string& what) {
  if (log) log->warning("AppConfig = " + std::string(origin) + ": " + what);
}

}  // namespace

AppConfig AppConfig::FromText(std::string_view json_text, std::string_view origin, engine::Log* log) {
  AppConfig config;
  // With exceptions off, malformed text gives a discarded value, which is not an object, so it
  // takes the same exit as valid JSON such as [1].
  const nlohmann::json all = nlohmann::json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  if (!all.is_object()) {
    warn(log, origin, "not a JSON object; every setting keeps its default");
    return config;
  }
  std::string_view warned_section;
  for (const Member& m : kMembers) {
    const auto section = all.find(m.section);
    if (section == all.end()) continue;
    if (!section->is_object()) {
      // Warns once per section: if "store" is 5, app_id_android warns and app_id_ios is skipped
      // silently. Only the last warned section is remembered, so the rows of a section must stay
      // adjacent in the table.
      if (warned_section != m.section)
        warn(log, origin,
             "\"" + std::string(m.section) + "\" is not an object; its settings keep their defaults");
      warned_section = m.section;
      continue;
    }
    const auto value = section->find(m.key);
    if (value == section->end()) continue;
    if (!value->is_string()) {
      warn(log, origin,
           "\"" + std::string(m.section) + "." + std::string(m.key) + "\" is not text; kept the default");
      continue;
    }
    // An empty string counts as a value: "app_id_android": "" replaces the non-empty default.
    config.*m.field = value->get<std::string>();
  }
  config.coin_packs = ReadCoinPacks(all, origin, log);
  return config;
}

AppConfig AppConfig::FromFile(const std::filesystem::path& path, engine::Log* log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (log) log->log("AppConfig = no file " + path.string() + "; every setting keeps its default");
    return {};
  }
  std::ostringstream text;
  // An empty file inserts nothing, so FromText receives empty text and warns that it is not a JSON
  // object.
  text << in.rdbuf();
  return FromText(text.str(), path.string(), log);
}

const AppConfig& AppConfig::Get() {
  // Built on the first call and kept for the rest of the process, so the returned reference stays
  // valid. A reference taken earlier does not follow a later Bind.
  static const AppConfig defaults;
  return bound_ ? *bound_ : defaults;
}

}  // namespace wordwheel
