/*
 * Turns the command line into AppOptions or a single error message, and writes the help text from
 * the same table of options. Each table row carries an option's spelling, its help line and the
 * function that checks and stores its value. parse_options registers the rows with CLI11, which
 * splits the words into names and values, then runs the row functions on what was given and last
 * checks which options go together. The first error ends the parse, so a caller gets either
 * options that passed the checks or a message, not a mixture.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace app {
namespace {

// One row of the option table. The views point at string literals, so they stay valid for the
// whole run. For a flag, apply is called with an empty string and ignores it.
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
  // The whole text must be consumed, so "12s" is refused because end stops at the "s". from_chars
  // also reads "inf" and "nan" as numbers, which is why isfinite is asked as well.
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0)
    return "--seconds needs a number of seconds (0 or more), not '" + v + "'";
  o.seconds = seconds;
  return {};
}

std::string parse_seed(AppOptions& o, const std::string& v) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
  // Reading into an unsigned type refuses a minus sign, and a number past 64 bits sets ec, so both
  // end in this message instead of a wrapped seed.
  if (ec != std::errc() || end != v.data() + v.size()) return "--seed needs a whole number (0 or more), not '" + v + "'";
  o.seed = seed;
  // Kept apart from the value because 0 is a valid seed: the number alone could not tell "--seed
  // 0" from no --seed.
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

// Refuses an empty path because an empty field stands for an option that was not given: the checks
// at the end of parse_options read tour_dir and screenshot_file that way. The field is left
// untouched on error.
std::string non_empty(const char* option, std::string& field, const std::string& v) {
  if (v.empty()) return std::string(option) + " needs a path";
  field = v;
  return {};
}

// One rule for every size of the command line: whole numbers only, each side within these.
constexpr unsigned kMinSideSize = 64;
// Both bounds are included: 64 and 16384 pass, 63 and 16385 do not. The error text is built from
// these constants, but the help lines of --screen and --window spell the numbers out and must be
// changed with them.
constexpr unsigned kMaxSideSize = 16384;

// "WxH" (or "WXH") with digits only on both sides; nullopt for anything else, out of range included.
std::optional<std::pair<unsigned, unsigned>> parse_size(const std::string& v) {
  // The text is cut at the first x: "1080x1920" gives "1080" and "1920". In "10x20x30" the second
  // side is "20x30", which the digit check refuses, and "1080x" leaves an empty side, refused too.
  const auto x = v.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  auto side = [](std::string_view digits) -> std::optional<unsigned> {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    unsigned long long n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A run of digits too long for the type sets ec, so it is refused like any other size out of
    // range. The bounds are tested before the cast, which therefore cannot lose anything.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < kMinSideSize || n > kMaxSideSize)
      return std::nullopt;
    return static_cast<unsigned>(n);
  };
  const auto w = side(std::string_view(v).substr(0, x));
  const auto h = side(std::string_view(v).substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

std::string size_error(const char* option, const char* unit, const char* example, const std::string& v) {
  return std::string(option) + " needs a size in " + unit + " as WxH, each side from " + std::to_string(kMinSideSize) +
         " to " + std::to_string(kMaxSideSize) + " (like " + example + "), not '" + v + "'";
}

std::string parse_screen(AppOptions& o, const std::string& v) {
  const auto size = parse_size(v);
  if (!size) return size_error("--screen", "pixels", "1080x1920", v);
  // The casts are exact: a float holds every whole number up to 16384 without rounding.
  o.screen_width_px = static_cast<float>(size->first);
  o.screen_height_px = static_cast<float>(size->second);
  return {};
}

std::string parse_window(AppOptions& o, const std::string& v) {
  const auto size = parse_size(v);
  if (!size) return size_error("--window", "screen points", "540x960", v);
  o.window_width = static_cast<int>(size->first);
  o.window_height = static_cast<int>(size->second);
  return {};
}

// Shared by --autoplay and --speed, with the option's name passed in for the message. It accepts 1
// to 100000 and writes the field only on success. Refusing 0 matters to parse_options, which takes
// autoplay_levels of 0 or less to mean that no bot was asked for.
std::string parse_positive(const char* option, int& field, const std::string& v) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 100000)
    return std::string(option) + " needs a whole number from 1, not '" + v + "'";
  field = n;
  return {};
}

// The one list of options: a new row is registered with CLI11, checked and shown in the help
// without further code. Row order is the order of the help text and also the order in which values
// are checked. The table is built on the first call and never changes, so pointers to its rows
// stay valid.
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
      {"--assets", "DIR", "the assets folder (default: share/wordwheel of the install, or assets/ of the source tree)",
       [](AppOptions& o, const std::string& v) { return non_empty("--assets", o.assets_dir, v); }},
      {"--seed", "N", "seed of the random source (default: from the clock)", parse_seed},
      {"--now", "YYYY-MM-DDTHH:MM:SS", "local date and time the run starts at (the clock then follows the frames)",
       parse_now},
      {"--log", "FILE", "also write the whole log to FILE (appended)",
       [](AppOptions& o, const std::string& v) { return non_empty("--log", o.log_file, v); }},
      {"--verbose", "", "show the whole log on the console (by default: warnings, errors and the run's own lines)",
       [](AppOptions& o, const std::string&) {
         o.verbose = true;
         return std::string();
       }},
      {"--abtest", "FILE", "remote A/B configurations (default config/abtest.json of the assets)",
       [](AppOptions& o, const std::string& v) { return non_empty("--abtest", o.abtest_file, v); }},
      {"--config", "FILE", "publisher settings: store ids, app keys, addresses (default config/app.json of the assets)",
       [](AppOptions& o, const std::string& v) { return non_empty("--config", o.config_file, v); }},
      {"--analytics-log", "FILE", "append every analytics record to FILE as one JSON line",
       [](AppOptions& o, const std::string& v) { return non_empty("--analytics-log", o.analytics_log_file, v); }},
      {"--screen", "WxH", "screen size in pixels of a headless run (default 1080x1920, sides 64 to 16384)",
       parse_screen},
      {"--window", "WxH", "window size in screen points (default 540x960, sides 64 to 16384)", parse_window},
      {"--screenshot", "FILE", "save the window as PNG when the run ends (after --seconds or --autoplay; not headless)",
       [](AppOptions& o, const std::string& v) { return non_empty("--screenshot", o.screenshot_file, v); }},
      {"--autoplay", "N", "a bot plays N levels through the pointer, then the run quits",
       [](AppOptions& o, const std::string& v) { return parse_positive("--autoplay", o.autoplay_levels, v); }},
      {"--daily", "", "with --autoplay: the bot plays today's daily-challenge puzzles (from chapter 8 on)",
       [](AppOptions& o, const std::string&) {
         o.autoplay_daily = true;
         return std::string();
       }},
      {"--speed", "K", "step K frames per drawn frame (default 1)",
       [](AppOptions& o, const std::string& v) { return parse_positive("--speed", o.frames_per_draw, v); }},
      {"--tour", "DIR", "save a picture of every panel in every theme and screen shape into DIR, then quit (uses --assets and --window only)",
       [](AppOptions& o, const std::string& v) { return non_empty("--tour", o.tour_dir, v); }},
      {"--walk", "", "open every panel once in the window (the tour's stagings one after another, every frame drawn), then quit",
       [](AppOptions& o, const std::string&) {
         o.walk = true;
         return std::string();
       }},
      {"--quit-at-gate", "", "quit right after the home screen's start gate opens (the data loaded): times a start",
       [](AppOptions& o, const std::string&) {
         o.quit_at_gate = true;
         return std::string();
       }},
  };
  return table;
}

// Matches the full name, dashes included, and gives null for a name not in the table. The result
// points into the static table, so the name passed in may be a temporary.
const OptionSpec* find_option(std::string_view name) {
  for (const auto& s : option_table())
    if (s.name == name) return &s;
  return nullptr;
}

// "--now needs a value: --now YYYY-MM-DDTHH:MM:SS"; a path when the value is one.
std::string needs_a_value(const OptionSpec& spec) {
  // The value names in the table are thus more than help text: a row whose value is a path must
  // use PATH, FILE or DIR to get the right word, as in "--log needs a path: --log FILE".
  const bool is_path = spec.value_name == "PATH" || spec.value_name == "FILE" || spec.value_name == "DIR";
  return std::string(spec.name) + " needs a " + (is_path ? "path" : "value") + ": " + std::string(spec.name) + " " +
         std::string(spec.value_name);
}

}  // namespace

std::variant<AppOptions, OptionsError> parse_options(const std::vector<std::string>& args) {
  AppOptions options;
  // A flag takes no value; CLI11 would read "--headless=yes" as a yes. An option given "=" and
  // nothing after it has no value either: CLI11 would take the next argument as its value.
  for (const std::string& arg : args) {
    const auto eq = arg.find('=');
    // Words without leading dashes are left alone, so a path that happens to hold "=" passes as a
    // value.
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) continue;
    const OptionSpec* spec = find_option(arg.substr(0, eq));
    // Names the table does not know are skipped here and reported after CLI11 has run.
    if (spec && spec->value_name.empty()) return OptionsError{arg.substr(0, eq) + " takes no value"};
    if (spec && eq + 1 == arg.size()) return OptionsError{needs_a_value(*spec)};
  }

  // CLI11 reads the syntax (names, values with a space or "=", the subcommand); the values are
  // checked below by the table, which has the messages.
  CLI::App cli("wordwheel", "wordwheel");
  cli.set_help_flag("-h,--help");
  // Unknown words are collected in remaining() instead of raising an error, so the message about
  // them can be worded here. The subcommands do the same below.
  cli.allow_extras();
  // CLI11 keeps references to the entries of values and flags and writes to them during parse. A
  // std::map does not move its entries when others are added, so those references hold while the
  // loop goes on inserting; a vector could not take its place.
  std::map<std::string, std::string> values;
  std::map<std::string, bool> flags;
  std::map<std::string, CLI::Option*> given;
  for (const OptionSpec& spec : option_table()) {
    const std::string name(spec.name);
    // With TakeLast a repeated option is no error and the later value wins: "--seed 1 --seed 2"
    // runs with seed 2.
    given[name] = spec.value_name.empty()
                      ? cli.add_flag(name, flags[name])
                      : cli.add_option(name, values[name])->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }
  CLI::App* settings = cli.add_subcommand("settings");
  settings->allow_extras();
  CLI::App* dump = settings->add_subcommand("dump");
  dump->allow_extras();
  // The subcommand has its own --settings, with storage separate from the main option of the same
  // name.
  std::string dump_settings_path;
  dump->add_option("--settings", dump_settings_path)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes the words last first
  try {
    // CallForHelp derives from ParseError, so its handler must come first or a request for help
    // would be reported as an error. Help returns before the table's functions run, so no value is
    // checked.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    options.command = Command::Help;
    return options;
  } catch (const CLI::ParseError& e) {
    // CLI11 names the option before a colon: "--seconds: 1 required TEXT missing".
    const std::string what = e.what();
    // For "--seconds: 1 required TEXT missing" this looks up "--seconds". A message without a
    // colon is looked up whole, finds no row and is passed on as CLI11 wrote it.
    const OptionSpec* spec = find_option(what.substr(0, what.find(':')));
    if (e.get_name() == "ArgumentMismatch" && spec && !spec->value_name.empty()) return OptionsError{needs_a_value(*spec)};
    return OptionsError{what};
  }
  if (!cli.remaining().empty()) return OptionsError{"unknown option '" + cli.remaining().front() + "'"};

  if (settings->parsed()) {
    // Catches "settings" alone and "settings" followed by any word but dump.
    if (!dump->parsed() || !settings->remaining().empty())
      return OptionsError{"'settings' knows one command: settings dump [--settings PATH]"};
    std::string other = dump->remaining().empty() ? std::string() : dump->remaining().front();
    // Options written before the word settings are counted by the main parser, not by dump, so
    // both places are searched: "--headless settings dump" is refused here, "settings dump
    // --headless" through dump's own leftovers.
    for (const auto& [name, option] : given)
      if (option->count() > 0) other = name;
    if (!other.empty()) return OptionsError{"settings dump takes only --settings PATH, not '" + other + "'"};
    options.command = Command::SettingsDump;
    if (dump->count("--settings") > 0) {
      // The table's own function stores the path, so an empty one is refused with the same words
      // as in a normal run. The lookup cannot give null while the table has its --settings row.
      if (std::string error = find_option("--settings")->apply(options, dump_settings_path); !error.empty())
        return OptionsError{error};
    }
    return options;
  }

  // Goes by table order, not by the order typed, so with two bad values the one whose row comes
  // first is reported. Options that were not given are skipped and keep their defaults.
  for (const OptionSpec& spec : option_table()) {
    const std::string name(spec.name);
    if (given[name]->count() == 0) continue;
    if (std::string error = spec.apply(options, values[name]); !error.empty()) return OptionsError{error};
  }
  // The combinations are checked only after every value is stored, so the order on the command
  // line does not matter: "--daily --autoplay 3" is as good as the reverse.
  if (options.autoplay_daily && options.autoplay_levels <= 0)
    return OptionsError{"--daily tells the bot what to play: use it with --autoplay N"};
  if (options.headless && !options.screenshot_file.empty())
    return OptionsError{"--screenshot saves the window: it cannot be used with --headless"};
  if (options.quit_at_gate && (options.autoplay_levels > 0 || !options.tour_dir.empty()))
    return OptionsError{"--quit-at-gate ends the run on the home screen: it cannot be used with --autoplay or --tour"};
  if (options.walk && (options.headless || options.autoplay_levels > 0 || !options.tour_dir.empty() || options.quit_at_gate))
    return OptionsError{"--walk plays its own way through every panel in a window: use it without --headless, --autoplay, --tour or --quit-at-gate"};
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
    // Help texts start at column 32. A longer left side is not cut but gets two spaces before its
    // help.
    if (left.size() < 32) left.resize(32, ' ');
    else left += "  ";
    text += left + std::string(s.help) + "\n";
  }
  // Written by hand because --help is set up through CLI11 and has no row in the table; its
  // spacing follows the same 32 columns.
  text += "  --help                        show this text\n";
  text +=
      "\nplaying with the keyboard (in the window):\n"
      "  a to z       choose that letter of the wheel (the next free one when it is there twice)\n"
      "  Backspace    take the last chosen letter back\n"
      "  Enter        submit the word; on a dialog with one button (the lucky spin), press it\n"
      "  Space        shuffle the wheel\n"
      "  ?            ask for a hint, as the hint button does\n"
      "  Escape       close the dialog on top, or open the pause menu during a level\n"
      "  Keys are not heard while the mouse button or a finger is down.\n";
  return text;
}

}  // namespace app
