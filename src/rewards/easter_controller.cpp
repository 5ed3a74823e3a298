/*
 * Asks the local clock service for the date once at start and sets the two title versions to
 * opposite states.
 */
#include "src/rewards/easter_controller.h"

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace wordwheel {

bool EasterController::isEaster(const engine::DateTime& now) {
  // Compared field by field in the clock's own local time, whatever its offset.
  const auto at = std::make_tuple(now.month(), now.day(), now.hour(), now.minute(), now.second(),
                                  now.millisecond());
  // Tuples compare from the month down: 1 April 23:59:59.999 passes, while exactly 27 March or 2
  // April at midnight fails.
  return at > std::make_tuple(3, 27, 0, 0, 0, 0) && at < std::make_tuple(4, 2, 0, 0, 0, 0);
}

bool EasterController::isEaster() const {
  const engine::LocalClock* clock = world().find_service<engine::LocalClock>();
  // Without a clock service the ordinary title is used.
  return clock && isEaster(clock->now());
}

void EasterController::start() {
  const bool easter = isEaster();
  if (FinderAnim* anim = titleFinderAnim.get()) anim->set_enabled(!easter);
  if (engine::GameObject* title = easterTitle.get()) title->set_active(easter);
}

}  // namespace wordwheel
