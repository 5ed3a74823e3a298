#pragma once
// Command-line options of the `wordwheel` executable.
//
//   wordwheel [--headless] [--seconds N] [--settings PATH] [--assets DIR] [--seed N]
//             [--now YYYY-MM-DDTHH:MM:SS] [--log FILE] [--verbose] [--config FILE] [--analytics-log FILE] [--help]
//             [--screen WxH] [--window WxH] [--screenshot FILE] [--autoplay N [--daily] [--speed K]] [--tour DIR] [--walk]
//             [--quit-at-gate]
//   wordwheel settings dump [--settings PATH]
//
// A value follows its option after a space or "="; the last of a repeated option wins; a flag takes
// no value. Sizes (WxH) are whole numbers, each side from 64 to 16384. --screenshot saves the window,
// so it is refused with --headless. The syntax is read by CLI11; the values and the messages are ours.
//
// parse_options never exits, prints or touches a file: it returns the options or a message for the
// caller to print with the usage, and the caller exits with code 2 (kBadOptionsExitCode).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace app {

inline constexpr int kBadOptionsExitCode = 2;

enum class Command { Play, SettingsDump, Help };

struct AppOptions {
  Command command = Command::Play;
  bool headless = false;
  std::optional<double> seconds;  // game seconds to run, then quit; none = until interrupted
  std::string settings_path;      // empty = the default location
  std::string assets_dir;         // empty = the default location
  std::uint64_t seed = 0;
  bool seed_given = false;
  std::optional<engine::DateTime> now;  // local date and time the run starts at
  std::string log_file;       // --log: the whole log also goes here (appended)
  bool verbose = false;       // --verbose: the console shows every line of the log, not only the run's own
  std::string abtest_file;  // empty = assets/config/abtest.json
  std::string config_file;  // empty = assets/config/app.json
  std::string analytics_log_file;  // every analytics record as one JSON line; empty = none
  float screen_width_px = 1080;  // headless screen size
  float screen_height_px = 1920;
  int window_width = 540;  // the window's size in screen points (high-DPI screens draw more pixels)
  int window_height = 960;
  std::string screenshot_file;  // saved as PNG when the run ends (--seconds, or --autoplay done)
  int autoplay_levels = 0;      // 0: a person plays
  bool autoplay_daily = false;  // --daily: the bot plays today's daily puzzles instead of chapter levels
  int frames_per_draw = 1;      // --speed: frames stepped per drawn frame
  std::string tour_dir;         // --tour: photograph every view of the game into this folder, then quit
  bool quit_at_gate = false;    // quit right after the frame the home screen's start gate opens
  bool walk = false;            // --walk: open every panel once in the window, every frame drawn, then quit
};

struct OptionsError {
  std::string message;
};

std::variant<AppOptions, OptionsError> parse_options(const std::vector<std::string>& args);

// The text of --help.
std::string usage_text();

}  // namespace app
