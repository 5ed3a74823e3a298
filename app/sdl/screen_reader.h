#pragma once
// screen_reader: where the game's announcements (engine/ui/announcer.h) reach the player's screen
// reader on this platform.
//
// In the browser (app/web/page_announcer.cpp) the page's polite live region, which every screen
// reader follows. On the desktop (screen_reader.cpp) none: SDL offers no way to one, so the window
// front end leaves them to the log ("Announce = ...", seen with --verbose).
namespace engine {
class Announcer;
}

namespace app::sdl {

// Null where the platform has no screen reader to reach; otherwise lives as long as the process.
engine::Announcer* screen_reader();

}  // namespace app::sdl
