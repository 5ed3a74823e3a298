#pragma once
// The page's lasting storage: the folder kStoreFolder of the page's file system lives in the
// browser's IndexedDB (emscripten's IDBFS), so the settings file in it survives a reload and a
// closed tab.
//
// page.js mounts the folder and loads it from IndexedDB before main() runs. After that every change
// stays in memory until a save copies the changed files back. save_store_if_changed() runs after
// every frame (browser_frame_loop.cpp) and starts a save when a file of the folder changed since the
// last one, that is after each commit of the settings; a save still running when the next change
// comes is followed by one more, so the last change is always saved. The page also saves when it
// is hidden or closed. A failed save is logged to the console and tried again at the next change.
namespace app::web {

inline constexpr const char* kStoreFolder = "/data";
inline constexpr const char* kSettingsFile = "/data/settings.db";

void save_store_if_changed();
// Starts a save whether or not anything changed (at the end of a run).
void save_store_now();

}  // namespace app::web
