#pragma once
// GameHost: what the app does for the game. It links the game's class-wide services (stored
// settings, log, A/B configuration source) to this run's pieces, builds the main scene, and
// undoes the links when the run ends.
#include <memory>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/settings/settings.h"

namespace wordwheel {
class DesktopAbTestSource;
struct AppConfig;
}

namespace app {

class GameHost {
 public:
  GameHost(const AppOptions& options, engine::Log& log, engine::Settings& settings, engine::Assets& assets);
  ~GameHost();
  void build(engine::World& world);

 private:
  std::unique_ptr<wordwheel::AppConfig> config_;
  std::unique_ptr<wordwheel::DesktopAbTestSource> abtest_;
};

}  // namespace app
