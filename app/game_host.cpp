#include "app/game_host.h"

#include "engine/net/http_client.h"
#include "src/core/data_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/scene/main_scene.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/desktop_ab_test_source.h"
#include "src/services/ads/desktop_ad_sdk.h"
#include "src/services/ads/tarn_abt_config.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/app_config.h"
#include "src/services/bridge/zun_app_receiver.h"

namespace app {

GameHost::GameHost(const AppOptions& options, engine::Log& log, engine::Settings& settings,
                   engine::Assets& assets) {
  wordwheel::PlayerPrefs::Bind(&settings);
  wordwheel::ZunGA::BindLog(&log);
  wordwheel::TarnAbtConfigBase::SetLog(&log);
  std::filesystem::path config_file = options.config_file;
  if (config_file.empty())
    config_file = assets.resolve(wordwheel::AppConfig::kShippedFile).value_or(std::filesystem::path());
  config_ = std::make_unique<wordwheel::AppConfig>(
      config_file.empty() ? wordwheel::AppConfig() : wordwheel::AppConfig::FromFile(config_file, &log));
  wordwheel::AppConfig::Bind(config_.get());
  // The ad SDK's configuration service answers from a local file on the desktop. Until the ad
  // layer starts it after the consent check, the app connects it at start.
  std::filesystem::path file = options.abtest_file;
  if (file.empty()) {
    auto shipped = assets.resolve(wordwheel::DesktopAbTestSource::kShippedFile);
    file = shipped ? *shipped : std::filesystem::path();
  }
  if (!file.empty()) {
    abtest_ =
        std::make_unique<wordwheel::DesktopAbTestSource>(wordwheel::DesktopAbTestSource::FromFile(file, log));
    wordwheel::AbTestService::Connect(abtest_.get());
  }
  // The desktop has no ads: its SDK answers nothing ready and grants rewarded requests at once.
  ad_sdk_ = std::make_unique<wordwheel::DesktopAdSdk>();
  wordwheel::AdSdk::Connect(ad_sdk_.get());
  if (!options.analytics_log_file.empty()) {
    analytics_log_ = std::make_unique<wordwheel::AnalyticsLogFile>(
        wordwheel::AnalyticsLogFile::Open(options.analytics_log_file, &log));
    wordwheel::AnalyticsRecords::Connect(analytics_log_.get());
  }
}

GameHost::~GameHost() {
  wordwheel::AnalyticsRecords::Connect(nullptr);
  wordwheel::AdSdk::Connect(nullptr);
  wordwheel::AbTestService::Connect(nullptr);
  wordwheel::TarnAbtConfigBase::SetLog(nullptr);
  wordwheel::ZunGA::BindLog(nullptr);
  wordwheel::AppConfig::Bind(nullptr);
  wordwheel::PlayerPrefs::Bind(nullptr);
  // The level tables are the game's too: a host made after this one (the tour stages every view on
  // a fresh game) loads them afresh at its gate, not on top of these.
  wordwheel::DataManager::Clear();
}

void GameHost::build(engine::World& world) {
  // REST reporting posts through the world's HTTP client; the app gives one unless it has.
  if (!world.find_service<engine::HttpClient>()) {
    http_ = engine::make_system_http_client();
    http_->attach_to(world);
  }
  wordwheel::BuildMainScene(world);
}

void GameHost::entered_background() { wordwheel::ZunAppReceiver::DesktopEnteredBackground(); }

void GameHost::set_paused(bool paused) { wordwheel::ZunTarnAnalysis::OnApplicationPause(paused); }

}  // namespace app
