#pragma once
// GameHost: what the app does for the game. It links the game's class-wide services (stored
// settings, log, A/B configuration source, ad SDK, analytics log, HTTP client) to this run's
// pieces, builds the main scene, and undoes the links when the run ends.
#include <memory>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/settings/settings.h"

namespace engine {
class HttpClient;
}

namespace wordwheel {
class DesktopAbTestSource;
class DesktopAdSdk;
class AnalyticsLogFile;
struct AppConfig;
}  // namespace wordwheel

namespace app {

class GameHost {
 public:
  GameHost(const AppOptions& options, engine::Log& log, engine::Settings& settings, engine::Assets& assets);
  ~GameHost();
  void build(engine::World& world);

  // The app's lifecycle, told to the game as a phone's app tells it: the app went to the background
  // ("ApplicationDidEnterBackground"), and it was paused or resumed (the analytics foreground count).
  void entered_background();
  void set_paused(bool paused);

 private:
  std::unique_ptr<wordwheel::AppConfig> config_;
  std::unique_ptr<wordwheel::DesktopAbTestSource> abtest_;
  std::unique_ptr<wordwheel::DesktopAdSdk> ad_sdk_;
  std::unique_ptr<wordwheel::AnalyticsLogFile> analytics_log_;
  std::unique_ptr<engine::HttpClient> http_;  // outlives the world it is attached to
};

}  // namespace app
