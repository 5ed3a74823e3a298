/*
 * Turns a command line into one of five jobs on the game's level data, and the outcome into an
 * exit status. run_levelgen binds one Args object to each CLI11 subcommand, parses, validates the
 * options of the command that was given and runs it; the parse is what fills the Args fields, so
 * they hold nothing useful before it. Paths come from the command line or else from CliDefaults.
 * Three of the jobs build their word judge through load_judge. Problems travel up as exceptions,
 * and run_levelgen turns them into a message and a status.
 */
#include "tools/levelgen/cli.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "tools/levelgen/checker.h"
#include "tools/levelgen/content_set.h"
#include "tools/levelgen/content_stats.h"
#include "tools/levelgen/word_judge.h"
#include "tools/levelgen/xml_export.h"

#ifndef LEVELGEN_SOURCE_DIR
// Without a definition from the build, the default paths under the source tree are relative, so
// they resolve only when the tool is started from the root of that tree.
#define LEVELGEN_SOURCE_DIR "."
#endif

namespace levelgen {
namespace {

// Nothing ties this text to the code: the option names repeat the lists in run_levelgen, and the
// 2000 repeats kRegularChapters, so a change there has to be made here too.
constexpr char kUsage[] =
    "levelgen: makes and checks the game's level data\n"
    "\n"
    "usage:\n"
    "  levelgen generate [--seed N] [--out DIR] [--chapters N] [--scowl DIR]\n"
    "                    [--excluded FILE] [--unfit FILE]\n"
    "      Makes WordsGameData.txt, WordsDailyGameData.txt, ExtraWords.txt and chapters.txt in DIR\n"
    "      (default: the shipped data folder) from the SCOWL word lists. The same seed (default: the\n"
    "      committed seed file) makes the same files, byte for byte. --chapters makes only the first\n"
    "      N chapters (default 2000), which come out as in the full set.\n"
    "  levelgen check [DIR] [--excluded FILE] [--scowl DIR]\n"
    "      Validates a data folder (default: the shipped one); prints each fault as FILE:LINE: message\n"
    "      and exits with 1 if there is any.\n"
    "  levelgen xml [--in FILE] [--chapters A[-B]] [--out FILE]\n"
    "      Writes a level file (default: the shipped WordsGameData.txt) as the crossword layout tool's\n"
    "      XML, to FILE or to standard output; --chapters keeps chapters A to B (or A alone).\n"
    "  levelgen stats [DIR] [--scowl DIR]\n"
    "      Prints figures of a data folder: levels per wheel size, answers per level, the word\n"
    "      difficulty per 100 chapters, samples.\n"
    "  levelgen blocked [--scowl DIR] [--excluded FILE]\n"
    "      Lists every word of the broad word lists that the block list takes out of the content,\n"
    "      with its source: our list, naughty-words (kept_words.txt keeps its innocent entries) or\n"
    "      WordNet's marks (a slur, an obscenity or disparaging in every sense).\n"
    "  levelgen --help\n"
    "\n"
    "Exit status: 0 done, 1 faults found or the work failed, 2 a wrong command line.\n";

// A mistake in the command line, as opposed to work that failed. The separate type is what lets
// run_levelgen answer with status 2 and a pointer to --help instead of status 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One command's options ("--name value" and "--name=value") and its positional words, parsed by
// CLI11; what is wrong is said in the tool's own words. Not copyable: CLI11 writes into the fields.
class Args {
 public:
  // CLI11 keeps references to values_[name] and positional_ and writes through them while parsing.
  // A std::map does not move its elements when others are added, so the earlier references stay
  // valid as the loop goes on. expected(0, 1) lets an option without a value through the parser,
  // so that validate() can refuse it in our words; of a repeated option the last value counts.
  Args(CLI::App& command, const std::vector<std::string>& known) : command_(command) {
    command.allow_extras(true);
    for (const std::string& name : known)
      options_[name] = command.add_option(name, values_[name])->expected(0, 1)->multi_option_policy(
          CLI::MultiOptionPolicy::TakeLast);
    command.add_option("words", positional_);
  }
  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;

  // After parsing: an option the command does not know, or one without its value, is refused.
  void validate() const {
    // allow_extras makes CLI11 collect what it does not recognise instead of throwing, so unknown
    // options have to be looked for here. The message leaves the value out: "--foo=3" is reported
    // as "--foo".
    for (const std::string& extra : command_.remaining())
      if (extra != "--" && !extra.empty() && extra.front() == '-')
        throw UsageError("unknown option " + extra.substr(0, extra.find('=')) + " for " + command_.get_name());
    // An option given with an empty value is refused like one given with none; both leave an empty
    // string behind.
    for (const auto& [name, option] : options_)
      if (option->count() > 0 && values_.at(name).empty()) throw UsageError(name + " needs a value");
  }

  std::string get(const std::string& name, const std::string& fallback) const {
    return has(name) ? values_.at(name) : fallback;
  }
  // A name this command did not register counts as not given. load_judge relies on that: it asks
  // for "--unfit" on behalf of check and blocked too, which do not have that option, and gets the
  // default.
  bool has(const std::string& name) const {
    const auto it = options_.find(name);
    return it != options_.end() && it->second->count() > 0;
  }

  // Commands that take no folder call this with a max_count of 0 just for the refusal and drop the
  // result.
  std::string positional_or(const std::string& fallback, std::size_t max_count) const {
    if (positional_.size() > max_count)
      throw UsageError(command_.get_name() + " takes " + (max_count == 0 ? "no" : "at most one") +
                       " folder or file argument, not \"" + positional_.back() + "\"");
    return positional_.empty() ? fallback : positional_.front();
  }

 private:
  const CLI::App& command_;
  std::map<std::string, CLI::Option*> options_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

// Accepts text only if the whole of it is one decimal number within min and max. from_chars skips
// no spaces and takes no plus sign, and it reports a number too large for T as an error. It also
// stops quietly at the first character that does not fit, which the comparison of `end` catches:
// "12x" yields 12 but leaves the "x" over.
template <typename T>
T parse_whole(const std::string& option, const std::string& text, T min, T max) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw UsageError(option + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", not \"" + text + "\"");
  return value;
}

// "12-20" gives chapters 12 to 20 and "7" gives 7 to 7. The split is at the first dash, and
// parse_whole refuses the leftovers: "3-" has an empty second half, "-5" an empty first one, and
// "3-5-7" leaves "5-7", which is no whole number.
ChapterRange parse_chapter_range(const std::string& text) {
  const auto dash = text.find('-');
  const int limit = 1000000;
  ChapterRange range;
  range.first = parse_whole<int>("--chapters", text.substr(0, dash), 1, limit);
  range.last = dash == std::string::npos ? range.first : parse_whole<int>("--chapters", text.substr(dash + 1), 1, limit);
  if (range.last < range.first) throw UsageError("--chapters wants A-B with A <= B, not \"" + text + "\"");
  return range;
}

// One line of progress on standard error: redrawn in place on a terminal, otherwise a line per
// quarter of each stage, so that logs stay short.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, bool live) : err_(err), live_(live) {}
  void operator()(std::string_view stage, std::size_t done, std::size_t total) {
    // Runs from 0 to 4, where 4 means done; an empty stage counts as done, which also avoids
    // dividing by zero. With a total of 200, 49 done is still quarter 0 and 50 done is quarter 1,
    // so a log gets a line at 50 but none for the steps up to 99.
    const std::size_t quarter = total == 0 ? 4 : done * 4 / total;
    if (!live_ && stage == last_stage_ && quarter == last_quarter_) return;
    last_stage_ = std::string(stage);
    last_quarter_ = quarter;
    // The carriage return goes back to the start of the line without clearing it, so the trailing
    // blanks cover what a slightly longer previous text would leave standing.
    err_ << (live_ ? "\r" : "") << "levelgen: " << stage << " " << done << "/" << total << (live_ ? "   " : "\n")
         << std::flush;
  }
  void finish() {
    // The live line has no line feed of its own; this one keeps the next output from starting on
    // top of it.
    if (live_ && !last_stage_.empty()) err_ << "\n";
  }

 private:
  std::ostream& err_;
  bool live_;
  std::string last_stage_;
  std::size_t last_quarter_ = 99;
};

// The judge of every word, from our lists, naughty-words, WordNet and the meaning cards, which
// `wordnet` and `cards` hold.
WordJudge load_judge(const Args& args, const CliDefaults& defaults, meanings::WordNet& wordnet,
                     meanings::CardMeanings& cards) {
  std::string error;
  // The || stops at the first failure, so `error` holds the message of the load that failed. The
  // cards were built on this same WordNet object, which is why it is loaded first.
  if (!wordnet.Load(defaults.wordnet_dir, error) || !cards.LoadOwnSenses(defaults.own_senses_file, error))
    throw std::runtime_error(error);
  JudgeFiles files = judge_files(defaults);
  // Only these two lists can be replaced from the command line; the others stay as judge_files set
  // them.
  files.own_blocked = args.get("--excluded", defaults.excluded_file);
  files.unfit = args.get("--unfit", defaults.unfit_file);
  return WordJudge::load(files, wordnet, &cards);
}

// Every word of the broad lists that the judge blocks, with its source, and the count per source.
int list_blocked(const Args& args, const CliDefaults& defaults, std::ostream& out) {
  // Refuses a stray folder before the slow loading starts.
  args.positional_or("", 0);
  meanings::WordNet wordnet;
  meanings::CardMeanings cards(wordnet);
  const WordJudge judge = load_judge(args, defaults, wordnet, cards);
  const Lexicon lexicon = load_scowl(args.get("--scowl", defaults.scowl_dir), kDictionaryMaxListSize);
  std::map<std::string, int> per_source;
  for (const LexiconWord& w : lexicon.words()) {
    // The same bounds as the dictionary's, 2 to 8 letters, so the list leaves out words whose
    // length alone keeps them out.
    if (w.text.size() < kDictionaryMinLength || w.text.size() > kDictionaryMaxLength) continue;
    // The judge answers with the source that blocks the word; an empty answer means that it is not
    // blocked.
    const std::string why = judge.why_blocked(w.text);
    if (why.empty()) continue;
    ++per_source[why];
    out << w.text << "\t" << why << "\n";
  }
  for (const auto& [source, count] : per_source) out << "levelgen: " << count << " blocked by " << source << "\n";
  return 0;
}

int generate(const Args& args, const CliDefaults& defaults, std::ostream& out, std::ostream& err, bool live) {
  args.positional_or("", 0);
  ContentPlan plan;
  // The seed file is read only when no --seed is given, so an explicit seed works without that
  // file. The option accepts the full 64-bit range.
  plan.seed = args.has("--seed")
                  ? parse_whole<std::uint64_t>("--seed", args.get("--seed", ""), 0, ~std::uint64_t{0})
                  : read_seed_file(defaults.seed_file);
  if (args.has("--chapters")) plan.chapters = parse_whole<int>("--chapters", args.get("--chapters", ""), 1, 5000);
  const std::string out_dir = args.get("--out", defaults.data_dir);

  const auto started = std::chrono::steady_clock::now();
  WordSources sources;
  sources.lexicon = load_scowl(args.get("--scowl", defaults.scowl_dir), kDictionaryMaxListSize);
  meanings::WordNet wordnet;
  // Declared after the WordNet it refers to, so that it is destroyed before it.
  meanings::CardMeanings cards(wordnet);
  judge_sources(sources, load_judge(args, defaults, wordnet, cards));
  ProgressLine progress(err, live);
  // The lambda captures `progress` by reference because the object remembers the last stage:
  // passing a copy would leave finish() thinking that nothing had been printed.
  const ContentSet content =
      generate_content(sources, plan, [&](std::string_view s, std::size_t d, std::size_t t) { progress(s, d, t); });
  progress.finish();
  // Reached only once the whole set has been generated, so words that cannot fill the plan leave
  // the files in the folder as they were.
  write_content(content, out_dir);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "levelgen: seed " << plan.seed << ": " << content.regular.size() << " levels in "
      << content.chapter_sizes.size() << " chapters, " << content.daily.size() << " daily puzzles, "
      << content.dictionary.size() << " dictionary words written to " << out_dir << " in " << seconds << " s\n";
  if (!content.relaxed_levels.empty()) {
    out << "levelgen: " << content.relaxed_levels.size() << " levels took the nearest fit to their difficulty target:";
    for (std::size_t i = 0; i < content.relaxed_levels.size() && i < 200; ++i)
      out << " " << format_level_id(content.relaxed_levels[i]);
    out << (content.relaxed_levels.size() > 8 ? " ...\n" : "\n");
  }
  if (content.shared_daily_puzzles > 0)
    out << "levelgen: " << content.shared_daily_puzzles << " daily puzzles share their letters with a regular level\n";
  return 0;
}

int check(const Args& args, const CliDefaults& defaults, std::ostream& out) {
  const std::string dir = args.positional_or(defaults.data_dir, 1);
  meanings::WordNet wordnet;
  meanings::CardMeanings cards(wordnet);
  const Lexicon lexicon = load_scowl(args.get("--scowl", defaults.scowl_dir), kDictionaryMaxListSize);
  // Handing over the lexicon is what switches on the fairness checks, which need the words'
  // ratings.
  const std::vector<Fault> faults = check_content(dir, load_judge(args, defaults, wordnet, cards), &lexicon);
  for (const Fault& f : faults) out << format_fault(f) << "\n";
  if (!faults.empty()) {
    out << "levelgen: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in " << dir << "\n";
    return 1;
  }
  out << "levelgen: " << dir << " is sound\n";
  return 0;
}

int xml(const Args& args, const CliDefaults& defaults, std::ostream& out) {
  args.positional_or("", 0);
  const ChapterRange range = args.has("--chapters") ? parse_chapter_range(args.get("--chapters", "")) : ChapterRange{};
  // The whole XML is built before the output file is opened. If the input cannot be converted and
  // this throws, an existing output file has not yet been truncated.
  const std::string text =
      level_file_to_xml(args.get("--in", defaults.data_dir + "/" + kRegularFile), range);
  if (!args.has("--out")) {
    out << text;
    return 0;
  }
  const std::string file = args.get("--out", "");
  std::ofstream file_out(file, std::ios::binary | std::ios::trunc);
  file_out << text;
  // Closing first forces the buffered text out, so the test below also sees a write that failed at
  // the very end, such as on a full disk, as well as a file that could not be opened.
  file_out.close();
  if (!file_out) throw std::runtime_error(file + ": cannot be written");
  return 0;
}

}  // namespace

CliDefaults build_defaults() {
  const std::string source = LEVELGEN_SOURCE_DIR;
  const std::string data = source + "/tools/levelgen/data/";
  // The values are matched to the fields of CliDefaults by position alone. As they are all
  // strings, a swapped pair or a field inserted in the middle would still compile and send a path
  // to the wrong reader.
  return {source + "/assets/data",        data + "seed.txt",        data + "excluded_words.txt",
          data + "unfit_answers.txt",     "/usr/share/dict/scowl",  data + "naughty-words-en.json",
          data + "kept_words.txt",        data + "archaic_words.txt", "/usr/share/wordnet",
          source + "/tools/meanings/data/own_senses.txt"};
}

JudgeFiles judge_files(const CliDefaults& defaults) {
  JudgeFiles files;
  files.naughty_words = defaults.naughty_file;
  files.own_blocked = defaults.excluded_file;
  files.kept = defaults.kept_file;
  files.archaic = defaults.archaic_file;
  files.unfit = defaults.unfit_file;
  files.wordnet_dir = defaults.wordnet_dir;
  files.own_senses = defaults.own_senses_file;
  return files;
}

int run_levelgen(const std::vector<std::string>& args, const CliDefaults& defaults, std::ostream& out,
                 std::ostream& err, bool progress_is_live) {
  try {
    if (args.empty()) throw UsageError("no command given");
    CLI::App app("makes and checks the game's level data", "levelgen");
    // This has to come before the subcommands are added, since CLI11 hands a parent's help flag
    // down to each subcommand as it is created.
    app.set_help_flag();  // the usage above is the help, in the tool's own words
    app.allow_extras(true);
    // Zero subcommands must be allowed: --help, help and misspelt commands are no subcommands to
    // CLI11 and are sorted out at the end of this function.
    app.require_subcommand(0, 1);
    CLI::App& generate_command = *app.add_subcommand("generate");
    CLI::App& check_command = *app.add_subcommand("check");
    CLI::App& xml_command = *app.add_subcommand("xml");
    CLI::App& stats_command = *app.add_subcommand("stats");
    CLI::App& blocked_command = *app.add_subcommand("blocked");
    // All five are bound before the parse because only the parse tells which command was given,
    // and they must stay alive through it, as CLI11 writes into them.
    const Args generate_args(generate_command, {"--seed", "--out", "--chapters", "--scowl", "--excluded", "--unfit"});
    const Args check_args(check_command, {"--excluded", "--scowl"});
    const Args xml_args(xml_command, {"--in", "--chapters", "--out"});
    const Args stats_args(stats_command, {"--scowl"});
    const Args blocked_args(blocked_command, {"--scowl", "--excluded"});
    try {
      std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
      app.parse(reversed);
    } catch (const CLI::ParseError& e) {
      // A ParseError is itself a std::runtime_error; left as it is, it would reach the general
      // handler below and return 1 instead of 2.
      throw UsageError(e.what());
    }

    if (generate_command.parsed()) {
      generate_args.validate();
      return generate(generate_args, defaults, out, err, progress_is_live);
    }
    if (check_command.parsed()) {
      check_args.validate();
      return check(check_args, defaults, out);
    }
    if (xml_command.parsed()) {
      xml_args.validate();
      return xml(xml_args, defaults, out);
    }
    if (stats_command.parsed()) {
      stats_args.validate();
      const Lexicon lexicon = load_scowl(stats_args.get("--scowl", defaults.scowl_dir), kDictionaryMaxListSize);
      out << describe_content(stats_args.positional_or(defaults.data_dir, 1), &lexicon);
      return 0;
    }
    if (blocked_command.parsed()) {
      blocked_args.validate();
      return list_blocked(blocked_args, defaults, out);
    }
    // args[0] exists here, since an empty command line was refused at the top.
    const std::string command = app.remaining().empty() ? args[0] : app.remaining().front();
    if (command == "--help" || command == "-h" || command == "help") {
      out << kUsage;
      return 0;
    }
    throw UsageError("unknown command \"" + command + "\"");
  } catch (const UsageError& e) {
    // This handler must stand before the one for std::exception, from which UsageError derives, or
    // wrong command lines would return 1.
    err << "levelgen: " << e.what() << " (levelgen --help lists the commands and options)\n";
    return 2;
  } catch (const std::exception& e) {
    err << "levelgen: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace levelgen
