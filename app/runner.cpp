#include "app/runner.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/console_log.h"
#include "app/headless_loop.h"
#include "app/run_log_file.h"
#include "app/scene_services.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings_files.h"
#include "engine/settings/sqlite_settings_backend.h"

namespace app {
namespace {

// The local offset at a wall-clock instant given without one.
engine::DateTime with_local_offset(const engine::DateTime& wall) {
  const int offset = engine::system_utc_offset_sec(wall.unix_seconds());
  return engine::DateTime::from_ticks(wall.ticks(), offset);
}

#ifdef __EMSCRIPTEN__
// A page's console is read in the browser's developer tools, never by a player, and a file in the
// page's file system would be copied into the browser's storage at every save and never read: the
// page's console keeps the whole log instead.
constexpr bool kLogFileBesideTheStore = false;
#else
constexpr bool kLogFileBesideTheStore = true;
#endif

// The folder of the game's own files under the user's data folder.
constexpr std::string_view kAppName = "wordwheel";

// Can be empty when no path is given and no default place is found; both callers test for that
// before using it.
std::filesystem::path settings_path(const AppOptions& options) {
  return options.settings_path.empty() ? engine::default_settings_path(kAppName)
                                       : std::filesystem::path(options.settings_path);
}

// Why the run cannot find its level data in its assets folders; empty when it can.
std::string missing_game_data(const AppOptions& options) {
  const std::filesystem::path levels = std::filesystem::path("data") / "WordsGameData.txt";
  std::string searched;
  // A folder given is the one that must hold the levels; the baked art found after it is no stand-in.
  std::vector<std::filesystem::path> roots = asset_roots(options);
  if (!options.assets_dir.empty()) roots.resize(1);
  for (const auto& root : roots) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(root / levels, ec)) return {};
    searched += (searched.empty() ? "" : ", ") + root.string();
  }
  if (!options.assets_dir.empty())
    return options.assets_dir + " holds no game data (no " + levels.string() +
           "): --assets needs the game's assets folder";
  return "no game data (" + levels.string() + ") in " + searched;
}

// Why the --screenshot file cannot be written; empty when it can (or none is asked for).
std::string unwritable_screenshot(const AppOptions& options) {
  if (options.screenshot_file.empty()) return {};
  const std::filesystem::path file(options.screenshot_file);
  std::filesystem::path folder = file.parent_path();
  // A bare name such as "shot.png" has no parent path, so the current folder is the one tested.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return "cannot write " + file.string() + ": it is a folder";
  if (!std::filesystem::is_directory(folder, ec)) return "cannot write " + file.string() + ": no folder " + folder.string();
  if (::access(folder.c_str(), W_OK) != 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
  return {};
}

// Prints the JSON to stdout and reports errors through the log, so the output can be fed to
// another program.
int dump_settings(const AppOptions& options, engine::Log& log) {
  const auto path = settings_path(options);
  if (path.empty()) {
    log.error("Settings = no place for the settings file: set XDG_DATA_HOME or HOME, or pass --settings PATH");
    return kSettingsUnavailableExitCode;
  }
  if (!std::filesystem::exists(path)) {  // nothing stored yet; do not create a file just to read it
    std::puts("{}");
    return 0;
  }
  // Read-only: a dump works on a store it may not write and never repairs or moves one.
  engine::SettingsMap values;
  if (std::string error = engine::SqliteSettingsBackend::read(path, values); !error.empty()) {
    log.error("Settings = " + error);
    return kSettingsUnavailableExitCode;
  }
  // No sink is added, so what Settings logs about this in-memory copy does not mix with the
  // caller's log. The copy exists just to reuse dump_json.
  engine::Log quiet;
  engine::Settings read(std::make_unique<engine::MemorySettingsBackend>(std::move(values)), quiet);
  std::puts(read.dump_json().dump(2).c_str());
  return 0;
}

}  // namespace

int run(const AppOptions& options, const WindowFrontEnd& window) {
  engine::StreamSink terminal(stderr, false);
  return run(options, window, terminal);
}

int run(const AppOptions& options, const WindowFrontEnd& window, engine::LogSink& console) {
  engine::Log log;
  log.add_sink<ConsoleLog>(console, options.verbose || !kLogFileBesideTheStore);
  if (!options.log_file.empty()) {
    std::FILE* file = std::fopen(options.log_file.c_str(), "a");
    if (!file) {
      log.error("Log = cannot open " + options.log_file + " for writing");
      return kBadOptionsExitCode;
    }
    log.add_sink<engine::StreamSink>(file, true);
  }
  if (options.command == Command::SettingsDump) return dump_settings(options, log);
  RunLogFile* run_log = kLogFileBesideTheStore ? &log.add_sink<RunLogFile>() : nullptr;

  if (std::string error = missing_game_data(options); !error.empty()) {
    log.error("Assets = " + error);
    return kBadOptionsExitCode;
  }
  if (std::string error = unwritable_screenshot(options); !error.empty()) {
    log.error("Screenshot = " + error);
    return kBadOptionsExitCode;
  }

  const bool windowed = !options.headless && window;
  if (!options.headless && !window) log.log("wordwheel = no window front end in this build: running headless (Ctrl-C to quit)");

  const engine::DateTime start = options.now ? with_local_offset(*options.now) : engine::SystemLocalClock().now();
  const auto path = settings_path(options);
  if (path.empty()) {
    log.error("Settings = no place for the settings file: set XDG_DATA_HOME or HOME, or pass --settings PATH");
    return kSettingsUnavailableExitCode;
  }
  engine::SteppedLocalClock clock(start);
  auto opened = engine::Settings::open(path, clock, log);
  if (!opened.settings) {
    log.error("Settings = " + opened.error);
    return opened.in_use ? kSettingsInUseExitCode : kSettingsUnavailableExitCode;
  }
  // Only now: the store is this run's, so its log file is too.
  if (run_log) {
    const std::filesystem::path file = RunLogFile::beside(path);
    if (std::string error = run_log->open(file); !error.empty())
      log.warning("Log = " + error + "; the console has only part of the log (--verbose shows all)");
    else
      log.log("Log = this run's whole log is in " + file.string());
  }
  std::string roots;
  for (const auto& root : asset_roots(options)) roots += (roots.empty() ? "" : ", ") + root.string();
  log.log("Assets = " + roots);

  if (windowed) return window(options, log, clock, *opened.settings);

  SceneServices services(options, log, clock, *opened.settings);
  std::unique_ptr<FrameDriver> driver = make_frame_driver(options, services);
  HeadlessLoop loop(services);
  loop.run(options.seconds, driver.get());
  return driver ? driver->exit_code() : 0;
}

}  // namespace app
