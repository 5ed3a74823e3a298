/*
 * Compares the settings store's disk-full flag with the previous update's and speaks only when it
 * turns on.
 */
#include "src/screens/disk_full_notice.h"

#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "src/screens/toast.h"

namespace wordwheel {

void DiskFullNotice::update() {
  const engine::Settings* settings = world().find_service<engine::Settings>();
  const bool full = settings && settings->is_disk_full();
  if (full && !told_) Toast::Say(kMessage);
  told_ = full;
}

}  // namespace wordwheel
