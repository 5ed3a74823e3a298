#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <functional>
#include <string_view>

namespace app {
namespace {

struct OptionSpec {
  std::string_view name;
  std::string_view value_name;  // empty for a flag
  std::string_view help;
  // Stores the value; returns an error message or empty.
  std::function<std::string(AppOptions&, const std::string&)> apply;
};

std::string parse_seconds(AppOptions& o, const std::string& v) {
  double seconds = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0)
    return "--seconds needs a number of seconds (0 or more), not '" + v + "'";
  o.seconds = seconds;
  return {};
}

std::string parse_seed(AppOptions& o, const std::string& v) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
  if (ec != std::errc() || end != v.data() + v.size()) return "--seed needs a whole number (0 or more), not '" + v + "'";
  o.seed = seed;
  o.seed_given = true;
  return {};
}

std::string parse_now(AppOptions& o, const std::string& v) {
  // The offset is filled in later from the machine's time zone; only the wall clock is given here.
  auto when = engine::DateTime::parse(v);
  if (!when) return "--now needs a local date and time as YYYY-MM-DDTHH:MM:SS, not '" + v + "'";
  o.now = *when;
  return {};
}

std::string non_empty(const char* option, std::string& field, const std::string& v) {
  if (v.empty()) return std::string(option) + " needs a path";
  field = v;
  return {};
}

std::string parse_screen(AppOptions& o, const std::string& v) {
  unsigned w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(v.c_str(), "%u%c%u%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w == 0 || h == 0 ||
      w > 16384 || h > 16384)
    return "--screen needs a size in pixels as WxH (like 1080x1920), not '" + v + "'";
  o.screen_width_px = static_cast<float>(w);
  o.screen_height_px = static_cast<float>(h);
  return {};
}

std::string parse_window(AppOptions& o, const std::string& v) {
  unsigned w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(v.c_str(), "%u%c%u%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
      w > 16384 || h > 16384)
    return "--window needs a size in screen points as WxH (like 540x960, at least 64x64), not '" + v + "'";
  o.window_width = static_cast<int>(w);
  o.window_height = static_cast<int>(h);
  return {};
}

std::string parse_positive(const char* option, int& field, const std::string& v) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 100000)
    return std::string(option) + " needs a whole number from 1, not '" + v + "'";
  field = n;
  return {};
}

const std::vector<OptionSpec>& option_table() {
  static const std::vector<OptionSpec> table = {
      {"--headless", "", "run the frame loop without a window (fixed 1/60 s steps)",
       [](AppOptions& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--seconds", "N", "run N game seconds, then quit cleanly", parse_seconds},
      {"--settings", "PATH", "the settings database (default $XDG_DATA_HOME/wordwheel/settings.db)",
       [](AppOptions& o, const std::string& v) { return non_empty("--settings", o.settings_path, v); }},
      {"--assets", "DIR", "the assets folder (default: the one the build installed)",
       [](AppOptions& o, const std::string& v) { return non_empty("--assets", o.assets_dir, v); }},
      {"--seed", "N", "seed of the random source (default: from the clock)", parse_seed},
      {"--now", "YYYY-MM-DDTHH:MM:SS", "local date and time the run starts at (the clock then follows the frames)",
       parse_now},
      {"--log", "FILE", "also write the log to FILE",
       [](AppOptions& o, const std::string& v) { return non_empty("--log", o.log_file, v); }},
      {"--abtest", "FILE", "remote A/B configurations (default assets/config/abtest.json)",
       [](AppOptions& o, const std::string& v) { return non_empty("--abtest", o.abtest_file, v); }},
      {"--config", "FILE", "publisher settings: store ids, app keys, addresses (default assets/config/app.json)",
       [](AppOptions& o, const std::string& v) { return non_empty("--config", o.config_file, v); }},
      {"--analytics-log", "FILE", "append every analytics record to FILE as one JSON line",
       [](AppOptions& o, const std::string& v) { return non_empty("--analytics-log", o.analytics_log_file, v); }},
      {"--screen", "WxH", "screen size in pixels of a headless run (default 1080x1920)", parse_screen},
      {"--window", "WxH", "window size in screen points (default 540x960)", parse_window},
      {"--screenshot", "FILE", "save the window as PNG when the run ends (after --seconds or --autoplay)",
       [](AppOptions& o, const std::string& v) { return non_empty("--screenshot", o.screenshot_file, v); }},
      {"--autoplay", "N", "a bot plays N levels through the pointer, then the run quits",
       [](AppOptions& o, const std::string& v) { return parse_positive("--autoplay", o.autoplay_levels, v); }},
      {"--speed", "K", "step K frames per drawn frame (default 1)",
       [](AppOptions& o, const std::string& v) { return parse_positive("--speed", o.frames_per_draw, v); }},
      {"--tour", "DIR", "save a picture of every panel in every theme and screen shape into DIR, then quit (uses --assets and --window only)",
       [](AppOptions& o, const std::string& v) { return non_empty("--tour", o.tour_dir, v); }},
  };
  return table;
}

}  // namespace

std::variant<AppOptions, OptionsError> parse_options(const std::vector<std::string>& args) {
  AppOptions options;
  std::size_t i = 0;
  if (i < args.size() && args[i] == "settings") {
    if (i + 1 >= args.size() || args[i + 1] != "dump")
      return OptionsError{"'settings' knows one command: settings dump [--settings PATH]"};
    options.command = Command::SettingsDump;
    i += 2;
  }
  for (; i < args.size(); ++i) {
    std::string arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.command = Command::Help;
      return options;
    }
    std::string value;
    bool has_inline_value = false;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_inline_value = true;
    }
    const OptionSpec* spec = nullptr;
    for (const auto& s : option_table())
      if (s.name == arg) spec = &s;
    if (!spec) return OptionsError{"unknown option '" + args[i] + "'"};
    if (options.command == Command::SettingsDump && spec->name != "--settings")
      return OptionsError{"settings dump takes only --settings PATH, not '" + arg + "'"};
    if (spec->value_name.empty()) {
      if (has_inline_value) return OptionsError{arg + " takes no value"};
    } else if (!has_inline_value) {
      if (i + 1 >= args.size()) return OptionsError{arg + " needs a value: " + arg + " " + std::string(spec->value_name)};
      value = args[++i];
    }
    if (std::string error = spec->apply(options, value); !error.empty()) return OptionsError{error};
  }
  if (!options.tour_dir.empty() && options.headless)
    return OptionsError{"--tour draws with the window's renderer: leave out --headless (xvfb-run -a gives a display)"};
  return options;
}

std::string usage_text() {
  std::string text =
      "Wordwheel, a word puzzle: swipe the letters of the wheel to fill the board.\n\n"
      "usage: wordwheel [options]\n"
      "       wordwheel settings dump [--settings PATH]   print the stored settings as JSON\n\n"
      "options:\n";
  for (const auto& s : option_table()) {
    std::string left = "  " + std::string(s.name);
    if (!s.value_name.empty()) left += " " + std::string(s.value_name);
    if (left.size() < 32) left.resize(32, ' ');
    else left += "  ";
    text += left + std::string(s.help) + "\n";
  }
  text += "  --help                        show this text\n";
  return text;
}

}  // namespace app
