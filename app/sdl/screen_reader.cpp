/*
 * Reports that no announcer exists here, so callers must check for null.
 */
#include "app/sdl/screen_reader.h"

namespace app::sdl {

engine::Announcer* screen_reader() { return nullptr; }

}  // namespace app::sdl
