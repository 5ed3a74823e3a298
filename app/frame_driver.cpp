/*
 * Picks who plays the run: a positive level count gives the bot, and only without one is the gate
 * watch considered.
 */
#include "app/frame_driver.h"

#include "app/autoplay_bot.h"
#include "app/gate_watch.h"

namespace app {

std::unique_ptr<FrameDriver> make_frame_driver(const AppOptions& options, SceneServices& services) {
  if (options.autoplay_levels > 0)
    return std::make_unique<AutoplayBot>(services, options.autoplay_levels, options.autoplay_daily);
  if (options.quit_at_gate) return std::make_unique<GateWatch>();
  return nullptr;
}

}  // namespace app
