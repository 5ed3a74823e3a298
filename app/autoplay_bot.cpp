#include "app/frame_driver.h"
#include "app/scene_services.h"

namespace app {

// PLACEHOLDER until the bot that plays the level panel lands: --autoplay is refused with a log line.
std::unique_ptr<FrameDriver> make_frame_driver(const AppOptions& options, SceneServices& services) {
  if (options.autoplay_levels > 0) services.log().warning("autoplay = not available in this build yet");
  return nullptr;
}

}  // namespace app
