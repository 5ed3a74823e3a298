#pragma once
// The window front end as a module of its own. A headless run (tests, bots, CI, start-up timing)
// never needs SDL and the sound, picture and font libraries behind it, which cost a start about as
// much as all the rest, so the window front end is built as wordwheel-window.so beside the
// executable and loaded only when a window is asked for. The module's code calls into the game in
// the executable, which exports its symbols for it.
//
// load_window_module looks only beside the executable (found through /proc/self/exe, links
// resolved), then in an install's lib folder relative to it (app/install_layout.h), never in the
// current folder or along LD_LIBRARY_PATH, so a stray copy elsewhere cannot stand in for it. It
// loads once; later calls give the same result.
#include <string>

#include "app/options.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace app {

// The window front end could not be found or loaded (the message says which, and where it looked).
inline constexpr int kWindowModuleMissingExitCode = 7;

inline constexpr const char* kWindowModuleFile = "wordwheel-window.so";
// The module's one exported name: a function giving its entry points.
inline constexpr const char* kWindowModuleEntryName = "wordwheel_window_module";

struct WindowModule {
  // The window run (app::sdl::run_window), the screenshot tour of every view (app::sdl::run_tour)
  // and the walk through every panel (app::sdl::run_panel_walk).
  int (*run_window)(const AppOptions&, engine::Log&, engine::SteppedLocalClock&, engine::Settings&);
  int (*run_tour)(const AppOptions&, engine::Log&);
  int (*run_walk)(const AppOptions&, engine::Log&);
};

// The module of the running executable, or null with `error` saying why.
const WindowModule* load_window_module(std::string& error);

}  // namespace app
