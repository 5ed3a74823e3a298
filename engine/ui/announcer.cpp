/*
 * Writes announcements to the log instead of speaking them.
 */
#include "engine/ui/announcer.h"

#include "engine/core/log.h"

namespace engine {

// Copied into a string because a literal + string_view doesn't compile.
void LogAnnouncer::announce(std::string_view text) { log_.log("Announce = " + std::string(text)); }

}  // namespace engine
