/*
 * Checks how a list of command line words becomes either an AppOptions or an OptionsError, and
 * that the help text keeps up with what is accepted. Lists that should be accepted go through
 * parse_ok, which unwraps the result; lists that should be refused go straight to parse_options,
 * and the test looks for a fragment of the message, so the rest of the wording may change. The
 * lists start at the first real argument, without a program name. The tests share no state and
 * start no process, but the last one reads the README and needs WW_SOURCE_DIR in the environment.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace app {
namespace {

// Unwraps a result that must be options. A refusal is recorded as a non-fatal failure with the
// parser's own message, and default options are returned, so the caller's later checks still run
// and may fail as well; the first failure is the one to read.
AppOptions parse_ok(const std::vector<std::string>& args) {
  auto result = parse_options(args);
  // The streamed text picks the message only when the variant holds an error, because std::get on
  // the other alternative throws.
  EXPECT_TRUE(std::holds_alternative<AppOptions>(result))
      << (std::holds_alternative<OptionsError>(result) ? std::get<OptionsError>(result).message : "");
  return std::holds_alternative<AppOptions>(result) ? std::get<AppOptions>(result) : AppOptions{};
}

TEST(Options, AHeadlessRunTakesEveryOptionWithSpaceOrEquals) {
  // Mixes both spellings on purpose: "--settings=/tmp/s.db" is one argument, while "--seconds",
  // "3" are two.
  AppOptions o = parse_ok({"--headless", "--seconds", "3", "--settings=/tmp/s.db", "--assets", "assets", "--seed",
                           "42", "--now", "2026-03-15T11:00:00", "--log", "/tmp/w.log"});
  EXPECT_EQ(o.command, Command::Play);
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(*o.seconds, 3.0);
  EXPECT_EQ(o.settings_path, "/tmp/s.db");
  EXPECT_EQ(o.assets_dir, "assets");
  EXPECT_EQ(o.seed, 42u);
  // seed_given is separate from seed, so a seed that was asked for can be told apart from a
  // default value.
  EXPECT_TRUE(o.seed_given);
  // Fatal, because the next line dereferences the optional.
  ASSERT_TRUE(o.now);
  EXPECT_EQ(o.now->to_string(), "2026-03-15T11:00:00");
  EXPECT_EQ(o.log_file, "/tmp/w.log");
}

TEST(Options, SettingsDumpTakesOnlyTheSettingsPath) {
  AppOptions o = parse_ok({"settings", "dump", "--settings", "/tmp/s.db"});
  EXPECT_EQ(o.command, Command::SettingsDump);
  EXPECT_EQ(o.settings_path, "/tmp/s.db");
  // Help is a command of its own, not a flag on Play.
  EXPECT_EQ(parse_ok({"--help"}).command, Command::Help);
}

TEST(Options, BadOptionsGetAMessageNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
  // Each row pairs arguments with a part of the expected message. "-1" is a number but gets the
  // same refusal as "soon", "1.5" is not cut down to 1, and month 13 shows that a date of the
  // right shape is still checked for its range.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "--seconds needs a number"},
      {{"--seconds", "-1"}, "--seconds needs a number"},
      {{"--seed", "1.5"}, "--seed needs a whole number"},
      {{"--now", "2026-13-01T00:00:00"}, "--now needs a local date and time"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"settings"}, "settings dump"},
      {{"settings", "dump", "--seconds", "3"}, "settings dump takes only --settings"},
      {{"--settings="}, "--settings needs a path"},
      {{"--config="}, "--config needs a path"},
      // "=" with nothing after it does not take the next argument as the value.
      {{"--now=", "2023-02-09T00:00:08"}, "--now needs a value: --now YYYY-MM-DDTHH:MM:SS"},
      {{"--settings=", "settings", "dump"}, "--settings needs a path"},
  };
  for (const auto& c : cases) {
    auto result = parse_options(c.args);
    // Fatal, because std::get would throw if the parser had accepted the list. The first argument
    // is printed to tell the rows apart.
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << c.args[0];
    EXPECT_NE(std::get<OptionsError>(result).message.find(c.fragment), std::string::npos)
        << std::get<OptionsError>(result).message;
  }
}

TEST(Options, UsageListsEveryOption) {
  const std::string usage = usage_text();
  // A new option does not fail this test until its name is added here; some options check their
  // own help text in the tests below.
  for (const char* name : {"--headless", "--seconds", "--settings", "--assets", "--seed", "--now", "--log", "--help",
                           "settings dump"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(Options, UsageSaysHowToPlayWithTheKeyboard) {
  const std::string usage = usage_text();
  for (const char* key : {"a to z", "Backspace", "Enter", "Space", "Escape"})
    EXPECT_NE(usage.find(key), std::string::npos) << key;
}

TEST(Options, TheWindowScreenshotAndBotOptionsParseAndRefuseNonsense) {
  // One "720x1280" fills two fields, the width first.
  AppOptions o = parse_ok({"--window", "720x1280", "--screenshot", "/tmp/a.png", "--autoplay=3", "--speed", "4"});
  EXPECT_EQ(o.window_width, 720);
  EXPECT_EQ(o.window_height, 1280);
  EXPECT_EQ(o.screenshot_file, "/tmp/a.png");
  EXPECT_EQ(o.autoplay_levels, 3);
  EXPECT_EQ(o.frames_per_draw, 4);
  // An empty list is valid and gives the defaults, so these four values are part of the tested
  // behaviour and have to change together with the parser's.
  const AppOptions defaults = parse_ok({});
  EXPECT_EQ(defaults.window_width, 540);
  EXPECT_EQ(defaults.window_height, 960);
  EXPECT_EQ(defaults.autoplay_levels, 0);
  EXPECT_EQ(defaults.frames_per_draw, 1);

  // The refusals name the lower bound: 0 is the nearest value outside "from 1". "540" has no
  // second number, and "10x10" has the right shape but is too small.
  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{"--window", "540"}, "--window needs a size"},
      {{"--window", "10x10"}, "--window needs a size"},
      {{"--autoplay", "0"}, "--autoplay needs a whole number from 1"},
      {{"--autoplay", "two"}, "--autoplay needs a whole number from 1"},
      {{"--speed", "-2"}, "--speed needs a whole number from 1"},
      {{"--screenshot="}, "--screenshot needs a path"},
  };
  for (const auto& [args, fragment] : bad) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args[0];
    EXPECT_NE(std::get<OptionsError>(result).message.find(fragment), std::string::npos)
        << std::get<OptionsError>(result).message;
  }
}

TEST(Options, TheTourTakesAFolderAndRefusesToRunHeadless) {
  EXPECT_EQ(parse_ok({"--tour", "/tmp/tour"}).tour_dir, "/tmp/tour");
  EXPECT_EQ(parse_ok({}).tour_dir, "");
  // The first list has an empty path. The second is well formed option by option and fails only
  // because the two options exclude each other.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--tour="},
                                               std::vector<std::string>{"--tour", "/tmp/tour", "--headless"}}) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args.back();
    EXPECT_NE(std::get<OptionsError>(result).message.find("--tour"), std::string::npos);
  }
  EXPECT_NE(usage_text().find("--tour DIR"), std::string::npos);
}

TEST(Options, TheWalkIsAFlagOfTheWindowThatPlaysItsOwnWay) {
  EXPECT_FALSE(parse_ok({}).walk);
  EXPECT_TRUE(parse_ok({"--walk"}).walk);
  EXPECT_TRUE(parse_ok({"--walk", "--window", "720x960"}).walk);
  // Every option here is valid alone; it is the pair that is refused. The failure text prints
  // args[1], the option that clashes with --walk, since args[0] is the same in each row.
  const std::vector<std::string> refused[] = {
      {"--walk", "--headless"},
      {"--walk", "--autoplay", "2"},
      {"--walk", "--tour", "/tmp/tour"},
      {"--walk", "--quit-at-gate"},
  };
  for (const auto& args : refused) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args[1];
    // Only the option's name is looked for, so the message may explain the clash in any words as
    // long as it mentions --walk.
    EXPECT_NE(std::get<OptionsError>(result).message.find("--walk"), std::string::npos);
  }
  EXPECT_NE(usage_text().find("--walk"), std::string::npos);
}

TEST(Options, QuitAtGateIsAFlagThatTheBotAndTheTourRefuse) {
  EXPECT_FALSE(parse_ok({}).quit_at_gate);
  EXPECT_TRUE(parse_ok({"--headless", "--quit-at-gate"}).quit_at_gate);
  EXPECT_TRUE(parse_ok({"--quit-at-gate", "--seconds", "5"}).quit_at_gate);
  // The first row is a flag given a value; the other two are clashes. The last puts --quit-at-gate
  // after --tour, so the refusal cannot depend on the flag coming first.
  const std::vector<std::string> refused[] = {
      {"--quit-at-gate=yes"},
      {"--quit-at-gate", "--autoplay", "2"},
      {"--tour", "/tmp/tour", "--quit-at-gate"},
  };
  for (const auto& args : refused) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args.back();
    EXPECT_NE(std::get<OptionsError>(result).message.find("--quit-at-gate"), std::string::npos)
        << std::get<OptionsError>(result).message;
  }
}

TEST(Options, TheAnalyticsLogTakesAPath) {
  EXPECT_EQ(parse_ok({"--analytics-log", "/tmp/a.jsonl"}).analytics_log_file, "/tmp/a.jsonl");
  EXPECT_EQ(parse_ok({}).analytics_log_file, "");
  auto result = parse_options({"--analytics-log="});
  ASSERT_TRUE(std::holds_alternative<OptionsError>(result));
  EXPECT_NE(std::get<OptionsError>(result).message.find("--analytics-log needs a path"), std::string::npos);
  EXPECT_NE(usage_text().find("--analytics-log"), std::string::npos);
}

TEST(Options, ScreenAndWindowSizesFollowOneRuleThatTheRefusalNames) {
  // Both options run through the same inputs, which keeps their limits and messages from drifting
  // apart.
  for (const char* option : {"--screen", "--window"}) {
    const AppOptions smallest = parse_ok({option, "64x64"});
    // Both ends of the range are themselves allowed, and a capital X separates the numbers as well
    // as a small one. Reading the width of the smallest and the height of the largest touches both
    // halves of the size.
    const AppOptions largest = parse_ok({option, "16384X16384"});
    if (std::string(option) == "--screen") {
      EXPECT_EQ(smallest.screen_width_px, 64);
      EXPECT_EQ(largest.screen_height_px, 16384);
    } else {
      EXPECT_EQ(smallest.window_width, 64);
      EXPECT_EQ(largest.window_height, 16384);
    }
    // 63 and 16385 lie one step outside the range. 4294967297 is 2^32 + 1 and 18446744073709551617
    // is 2^64 + 1, so both would wrap to 1 in an integer of 32 or 64 bits. The signs and spaces
    // are here because common number parsers such as strtol accept a leading "+" or blank, and
    // "100x200x3" because they stop quietly at trailing text.
    for (const char* bad : {"10x10", "63x100", "100x16385", "4294967297x2", "2x4294967297", "18446744073709551617x100",
                            "-100x200", "+100x200", "100x200x3", " 100x200", "100 x200", "0x0", "x", "100x"}) {
      auto result = parse_options({option, bad});
      ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << option << " " << bad;
      const std::string& message = std::get<OptionsError>(result).message;
      EXPECT_NE(message.find(std::string(option) + " needs a size"), std::string::npos) << message;
      EXPECT_NE(message.find("from 64 to 16384"), std::string::npos) << message;
      // The refusal has to quote the input as typed, not a number parsed from it.
      EXPECT_NE(message.find(bad), std::string::npos) << message;
    }
  }
}

TEST(Options, AScreenshotNeedsTheWindowSoTheHeadlessRunRefusesIt) {
  // The same clash in both orders and both spellings, so the check has to look at the finished
  // options and not only at what was read so far.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless", "--screenshot", "/tmp/a.png"},
                                               std::vector<std::string>{"--screenshot=/tmp/a.png", "--headless"}}) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result));
    const std::string& message = std::get<OptionsError>(result).message;
    EXPECT_NE(message.find("--screenshot"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
  }
  EXPECT_EQ(parse_ok({"--screenshot", "/tmp/a.png"}).screenshot_file, "/tmp/a.png");
}

TEST(Options, PlayOptionsBeforeSettingsDumpAreRefusedAndTheLastOfARepeatedOptionWins) {
  // The play option comes before the command here, the reverse of the earlier table, and gets the
  // same refusal.
  auto result = parse_options({"--headless", "settings", "dump"});
  ASSERT_TRUE(std::holds_alternative<OptionsError>(result));
  EXPECT_NE(std::get<OptionsError>(result).message.find("settings dump takes only --settings"), std::string::npos);
  // --help wins over the command before it and is not refused as an extra option of the dump.
  EXPECT_EQ(parse_ok({"settings", "dump", "--help"}).command, Command::Help);
  // The two spellings count as the same option: 3 is read first, then replaced by 4.
  EXPECT_DOUBLE_EQ(*parse_ok({"--seconds", "3", "--seconds=4"}).seconds, 4.0);
  auto stray = parse_options({"play"});
  ASSERT_TRUE(std::holds_alternative<OptionsError>(stray));
  EXPECT_NE(std::get<OptionsError>(stray).message.find("unknown option 'play'"), std::string::npos);
}

TEST(Options, TheHelpAndTheReadmeGiveTheSameDefaultAssetsFolder) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr) << "run through CTest, which sets WW_SOURCE_DIR";
  std::ifstream readme(std::string(source_dir) + "/README.md");
  std::string line, row;
  while (std::getline(readme, line))
    if (line.rfind("| `--assets DIR` |", 0) == 0) row = line;
  ASSERT_FALSE(row.empty()) << "the README's option table has no --assets row";
  // The README wraps words in backticks and the help text does not, so they are removed before
  // comparing.
  std::erase(row, '`');
  const auto from = row.find("(default");
  ASSERT_NE(from, std::string::npos) << row;
  // Keeps everything from "(default" through the closing bracket: with from at 10 and the bracket
  // at 24, the length is 24 + 1 - 10 = 15.
  const std::string readme_default = row.substr(from, row.find(')', from) + 1 - from);
  const std::string usage = usage_text();
  // Cuts the help down to the text from the first "--assets" to the end of its line, so a default
  // given for another option cannot satisfy the check.
  const std::string assets_line = usage.substr(usage.find("--assets"), usage.find('\n', usage.find("--assets")) - usage.find("--assets"));
  EXPECT_NE(assets_line.find(readme_default), std::string::npos) << "README: " << readme_default << "\nhelp: " << assets_line;
}

}  // namespace
}  // namespace app
