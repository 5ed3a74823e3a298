/*
 * Runs the crossword tool from its arguments to its exit code. The words are parsed and checked
 * first, then the level list is read, and one LevelCreater is shared between the TestCross that
 * shows levels and the callback that prints them. That callback is the meeting point: for each
 * level shown it writes the text grid, adds a JSON record and notes whether the layout succeeded.
 * The JSON file is opened before the first level is shown but written only after the last one.
 * Parsing reports problems as values, so run_crossword alone picks the exit code.
 */
#include "tools/crossword/crossword_cli.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>
#include <tuple>
#include <variant>

#include "tools/crossword/layout_output.h"
#include "tools/crossword/level_creater.h"
#include "tools/crossword/level_xml.h"
#include "tools/crossword/test_cross.h"
#include "tools/crossword/whole_number.h"

namespace crossword {
namespace {

struct CliOptions {
  bool help = false;
  std::string xml_path;
  std::optional<std::string> level_text;  // digits; checked against the list once it is read
  bool all = false;
  std::optional<long> every_sec;
  std::string every_text;
  std::string out_path;
};

// The message carries no program name; run_crossword puts that in front and adds the usage text
// behind.
struct CliError {
  std::string message;
};

// Drops spaces at both ends and then wants digits only: " 12 " passes, while "-1", "1.5" and "" do
// not. Length is not limited, so a number far too large passes here and is left to SetIndex.
bool looks_whole(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// CLI11 reads the words; what is wrong is said in the tool's own words, in the order a designer
// would fix it.
std::variant<CliOptions, CliError> parse_cli(const std::vector<std::string>& args) {
  CliOptions options;
  // Checked before CLI11 sees the words, because CLI11 lets a flag take a value in the form
  // --flag=value.
  for (const std::string& arg : args)
    if (arg.starts_with("--all=")) return CliError{"--all takes no value"};

  CLI::App app("lays out the answers of a level as a crossword", "wordwheel-crossword");
  app.set_help_flag();  // the usage text is the help, in the tool's own words
  app.allow_extras(true);
  std::vector<std::string> level, every, out, xml;
  // A missing value (expected from 0) and a repeated option (TakeAll) both get through the parse,
  // so the loop below can report them by option name. Without extra arguments an option takes at
  // most one word, so in "--out a.json FILE.xml" the last word is still left for the positional.
  const auto single = [&app](const char* name, std::vector<std::string>& into) {
    return app.add_option(name, into)->expected(0, 1)->allow_extra_args(false)->multi_option_policy(
        CLI::MultiOptionPolicy::TakeAll);
  };
  CLI::Option* level_option = single("--level", level);
  CLI::Option* every_option = single("--every", every);
  CLI::Option* out_option = single("--out", out);
  app.add_flag("-h,--help", options.help);
  app.add_flag("--all", options.all);
  app.add_option("FILE.xml", xml);
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return CliError{e.what()};
  }

  // Words CLI11 could not place end up here; a bare "--" is a separator, not an option, and
  // passes.
  for (const std::string& extra : app.remaining())
    if (extra != "--" && extra.starts_with("-")) return CliError{"unknown option " + extra};
  for (const auto& [name, option, values] : {std::tuple{"--level", level_option, &level},
                                              std::tuple{"--every", every_option, &every},
                                              std::tuple{"--out", out_option, &out}}) {
    // The count tells an option that was not given from one given without a value; both can leave
    // the values empty.
    if (option->count() == 0) continue;
    if (values->size() > 1) return CliError{std::string(name) + " is given twice"};
    // An empty text for --out is let through here because it gets its own message just below.
    if (values->empty() || (values->front().empty() && std::string_view(name) != "--out"))
      return CliError{std::string(name) + " needs a value"};
  }
  if (!out.empty()) {
    if (out.front().empty()) return CliError{"--out needs a file name"};
    options.out_path = out.front();
  }
  if (!level.empty()) {
    // Only the form can be judged before the list is read; the range is judged after.
    if (!looks_whole(level.front())) return CliError{"level number \"" + level.front() + "\" is not a whole number"};
    options.level_text = level.front();
  }
  if (!every.empty()) {
    // Zero is a valid wait. The parsed number records that --every was given, while the original
    // text is kept because SetTime takes text.
    auto seconds = read_whole_number("seconds between levels", every.front(), 0, TestCross::kMaxWaitSec);
    if (auto* refusal = std::get_if<NumberRefusal>(&seconds)) return CliError{refusal->message};
    options.every_sec = std::get<long>(seconds);
    options.every_text = every.front();
  }
  // The positional collects into a list so that a second file can be named in the message.
  if (xml.size() > 1) return CliError{"only one FILE.xml can be read, got a second: " + xml[1]};
  if (!xml.empty()) options.xml_path = xml.front();

  // Help returns ahead of the checks below, so "--help" needs no file; a malformed value beside it
  // has already been refused above.
  if (options.help) return options;
  if (options.xml_path.empty()) return CliError{"no FILE.xml given"};
  if (options.level_text && options.all) return CliError{"--level and --all cannot be used together"};
  if (options.every_sec && !options.all) return CliError{"--every needs --all"};
  return options;
}

// Reads the layout from `creater`, so it must run while that still holds this level, as it does
// inside the callback. `index` is 0-based and printed from 1.
void print_level(std::ostream& out, std::size_t index, std::size_t count, const LevelData& level,
                 const LevelCreater& creater) {
  out << "level " << index + 1 << " of " << count << ", id " << (level.level.empty() ? "(none)" : level.level)
      << ", letters";
  for (char letter : level.letters) out << ' ' << (letter == '\0' ? '?' : letter);
  out << ", answers";
  for (const std::string& answer : level.answers) out << ' ' << answer;
  out << '\n';
  // Tested before the tiles, since a level without answers has no tiles either and would otherwise
  // be reported as a failed layout.
  if (level.answers.empty()) {
    out << "no answers to lay out\n\n";
    return;
  }
  // Create() makes tiles only when every answer is placed, but words() keeps the attempt, so the
  // answers left out can be named.
  if (creater.level().empty()) {
    out << "not laid out; no place for:";
    for (const LevelCreater::Words& word : creater.words()) {
      if (!word.inited) out << ' ' << word.letters;
    }
    out << "\n\n";
    return;
  }
  out << render_grid(creater.level()) << '\n';
}

}  // namespace

void SystemSleeper::sleep_for_sec(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string crossword_usage_text() {
  return "usage: wordwheel-crossword FILE.xml [--level N | --all [--every SECONDS]] [--out FILE.json]\n"
         "\n"
         "Lays out the answers of a level as a crossword and prints the tile grid.\n"
         "FILE.xml holds <objects> with one <level id=\"...\" letters=\"a;b;c\" answers=\"abc;cab\"/> per "
         "level.\n"
         "A level holds at most " +
         std::to_string(kMaxAnswers) + " answers of at most " + std::to_string(kMaxAnswerLetters) +
         " letters each.\n"
         "\n"
         "  --level N          show level N (1-based); level 1 when neither --level nor --all is given\n"
         "  --all              show every level in turn\n"
         "  --every SECONDS    with --all, wait SECONDS whole seconds (0 to " +
         std::to_string(TestCross::kMaxWaitSec) +
         ") between levels; 0 by default\n"
         "  --out FILE.json    write the tile positions of the levels shown as JSON\n"
         "  --help             show this text\n"
         "\n"
         "Exit status: 0 every level shown was laid out; 1 some level could not be laid out;\n"
         "2 bad command line; 3 FILE.xml unreadable, malformed or empty, or FILE.json not writable.\n";
}

int run_crossword(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  Sleeper& sleeper) {
  auto parsed = parse_cli(args);
  if (auto* error = std::get_if<CliError>(&parsed)) {
    err << "wordwheel-crossword: " << error->message << "\n" << crossword_usage_text();
    return kBadCommandLineExitCode;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);
  if (options.help) {
    out << crossword_usage_text();
    return kLaidOutExitCode;
  }

  LevelList list = read_levels_file(options.xml_path);
  if (!list.error.empty()) {
    err << "wordwheel-crossword: " << list.error << "\n";
    return kFileProblemExitCode;
  }
  for (const std::string& warning : list.warnings) err << "wordwheel-crossword: warning: " << warning << "\n";
  if (list.levels.empty()) {
    err << "wordwheel-crossword: " << options.xml_path << ": holds no <level>\n";
    return kFileProblemExitCode;
  }
  // Taken before the list is moved into TestCross; the messages and the loop below still need it.
  const std::size_t count = list.levels.size();

  LevelCreater creater;
  TestCross cross(creater, std::move(list.levels));
  if (options.level_text) {
    // The upper bound depends on the list, so a well-formed number can still be refused here; the
    // message then adds how many levels the file has.
    Outcome chosen = cross.SetIndex(*options.level_text);
    if (!chosen.accepted) {
      err << "wordwheel-crossword: " << chosen.message << " (" << options.xml_path << " has " << count
          << (count == 1 ? " level)\n" : " levels)\n");
      return kBadCommandLineExitCode;
    }
  }
  cross.SetTime(options.every_sec ? options.every_text : "0");

  std::ofstream json_file;
  if (!options.out_path.empty()) {
    // Opened before any level is shown, so a path that cannot be written ends the run before any
    // grid is printed. Opening also empties an existing file.
    json_file.open(options.out_path, std::ios::binary | std::ios::trunc);
    if (!json_file) {
      err << "wordwheel-crossword: " << options.out_path << ": cannot write\n";
      return kFileProblemExitCode;
    }
  }

  nlohmann::json shown = nlohmann::json::array();
  bool every_laid_out = true;
  // Registered before the run starts so that no level is missed. It captures locals by reference,
  // which outlive the run because they belong to this function.
  cross.on_level_shown([&](std::size_t index, const LevelData& level, bool laid_out) {
    print_level(out, index, count, level, creater);
    // Flushed per level so that the grid is visible during the wait that follows.
    out.flush();
    shown.push_back(level_json(index + 1, level, creater));
    // One failure keeps this false for the rest of the run, yet later levels are still shown and
    // recorded.
    every_laid_out = every_laid_out && laid_out;
  });

  if (options.all) {
    cross.CreatLevelBySecond();
    // The last level needs no wait after it.
    while (cross.IsCreatingBySecond() && cross.index() < count) {
      // The same amount is slept and then passed to Advance, so the cycle moves by the stated time
      // and not by a clock; a Sleeper that returns at once gives the same sequence.
      const double wait_sec = cross.seconds_until_next();
      sleeper.sleep_for_sec(wait_sec);
      cross.Advance(wait_sec);
    }
    // The loop can end on the index while the cycle is still running, so it is stopped here.
    cross.StopCreat();
  } else {
    cross.Start();
  }

  if (json_file.is_open()) {
    nlohmann::json document = {{"file", options.xml_path},
                               {"tile_spacing", static_cast<int>(LevelCreater::kTileSpacingUnits)},
                               {"levels", std::move(shown)}};
    // Answers are bytes; a stray non-UTF-8 byte must not cost the whole record.
    json_file << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
    // tested next. That result outranks a level that was not laid out.
    json_file.close();
    if (!json_file) {
      err << "wordwheel-crossword: " << options.out_path << ": cannot write\n";
      return kFileProblemExitCode;
    }
  }
  return every_laid_out ? kLaidOutExitCode : kNotLaidOutExitCode;
}

}  // namespace crossword
