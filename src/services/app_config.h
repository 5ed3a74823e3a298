#pragma once
// AppConfig: the values a publisher sets per build — store identities, analytics product,
// channel and app keys, the ReYun app id and host, the feedback and share addresses, the
// notification title, leaderboard ids and web pages. They live in assets/config/app.json (or the
// file given with --config), never in code, so a build for another store or publisher changes a
// file only.
//
//   { "store": { "app_id_android": "com.quillmere.free", ... }, "reyun": { "host": "" }, ... }
//
// Every member is text; "coin_packs" is a list of objects of text members. A missing file, section or member keeps the default below (empty unless
// stated) and is no fault; a file that is not JSON, or a member that is not text, logs a warning
// and keeps the default. Unknown members are ignored.
//
// The app loads the file once and binds it; game code reads it through AppConfig::Get(), which
// answers the defaults while nothing is bound (tests, shutdown).
//
//   AppConfig config = AppConfig::FromFile(path, log);
//   AppConfig::Bind(&config);          // the config must outlive the binding
//   const std::string& title = AppConfig::Get().notification_title;
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "src/services/coin_packs.h"

namespace engine {
class Log;
}

namespace wordwheel {

struct AppConfig {
  // The shipped file, relative to the assets folder.
  static constexpr std::string_view kShippedFile = "config/app.json";

  // "store": the app's identities at the two stores (ZunAPP.AppId_android / AppId_ios).
  std::string app_id_android = "com.quillmere.free";
  std::string app_id_ios;
  // "tarn_analysis": the maker's analytics service.
  std::string tarn_product_id_android;
  std::string tarn_channel_id_android;
  std::string tarn_product_id_ios;
  std::string tarn_channel_id_ios;
  // "analytics": the distribution channel and the app keys of the attribution SDK and the two
  // analytics packages.
  std::string channel_id;
  std::string apps_flyer_app_key;
  std::string first_package_app_key;
  std::string second_package_app_key_android;
  std::string second_package_app_key_ios;
  // "reyun": the REST collection service. With an empty host nothing is sent.
  std::string reyun_app_id;
  std::string reyun_host;
  // "feedback": where the feedback e-mail goes.
  std::string feedback_address;
  // "share": the landing page a share links to.
  std::string share_landing_url;
  // "notification": the title of the daily reminder.
  std::string notification_title;
  // "leaderboards": the games-service leaderboard ids.
  std::string leaderboard_id_android;
  std::string leaderboard_id_ios;
  // "web": the page ClickOpenUrl opens on each platform.
  std::string url_android;
  std::string url_ios;
  // "privacy_policy": the page the settings dialog's privacy-policy button opens on each platform
  // ("url" on the desktop and in the browser build); empty (the default) shows the page the game
  // ships (SettingsScene::PrivacyPolicy).
  std::string privacy_policy_url_android;
  std::string privacy_policy_url_ios;
  std::string privacy_policy_url;
  // "coin_packs": the packs the store sells, in order (coin_packs.h). None by default.
  std::vector<CoinPack> coin_packs;

  // `origin` names the text in log lines. `log` may be null.
  static AppConfig FromText(std::string_view json_text, std::string_view origin, engine::Log* log);
  static AppConfig FromFile(const std::filesystem::path& path, engine::Log* log);

  static void Bind(const AppConfig* config) { bound_ = config; }
  static const AppConfig& Get();

 private:
  static inline const AppConfig* bound_ = nullptr;
};

}  // namespace wordwheel
