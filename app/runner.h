#pragma once
// Runs the game as the options say: in the window front end, the headless frame loop, or
// `settings dump`. Returns the process exit code. Before anything is opened it refuses, with a log
// line and kBadOptionsExitCode, assets folders without the game's level data and a --screenshot
// whose folder cannot be written; `settings dump` only reads the store, never changes it.
#include <functional>

#include "app/options.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace app {

inline constexpr int kSettingsUnavailableExitCode = 3;
// Another game process owns the settings file (one game per store at a time).
inline constexpr int kSettingsInUseExitCode = 6;
// The bot of --autoplay gave up (no level won for too long).
inline constexpr int kAutoplayStuckExitCode = 4;
// The run ended as asked but its --screenshot could not be written (the log line says why).
inline constexpr int kScreenshotFailedExitCode = 5;

// A window front end: plays the run in a window with the pieces the runner made, returns the exit
// code. The executable that has one passes it; without it (or with --headless) the run is headless.
using WindowFrontEnd =
    std::function<int(const AppOptions&, engine::Log&, engine::SteppedLocalClock&, engine::Settings&)>;

// The console is standard error unless the caller gives its own. It shows warnings, errors and the
// run's own lines (app/console_log.h), or every line with --verbose; the whole log goes to the
// file beside the settings store (app/run_log_file.h; not in a browser, whose console shows it
// all) and to --log FILE.
int run(const AppOptions& options, const WindowFrontEnd& window = {});
int run(const AppOptions& options, const WindowFrontEnd& window, engine::LogSink& console);

}  // namespace app
