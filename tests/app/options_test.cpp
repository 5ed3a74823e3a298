#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

AppOptions parse_ok(const std::vector<std::string>& args) {
  auto result = parse_options(args);
  EXPECT_TRUE(std::holds_alternative<AppOptions>(result))
      << (std::holds_alternative<OptionsError>(result) ? std::get<OptionsError>(result).message : "");
  return std::holds_alternative<AppOptions>(result) ? std::get<AppOptions>(result) : AppOptions{};
}

TEST(Options, AHeadlessRunTakesEveryOptionWithSpaceOrEquals) {
  AppOptions o = parse_ok({"--headless", "--seconds", "3", "--settings=/tmp/s.db", "--assets", "assets", "--seed",
                           "42", "--now", "2026-03-15T11:00:00", "--log", "/tmp/w.log"});
  EXPECT_EQ(o.command, Command::Play);
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(*o.seconds, 3.0);
  EXPECT_EQ(o.settings_path, "/tmp/s.db");
  EXPECT_EQ(o.assets_dir, "assets");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.seed_given);
  ASSERT_TRUE(o.now);
  EXPECT_EQ(o.now->to_string(), "2026-03-15T11:00:00");
  EXPECT_EQ(o.log_file, "/tmp/w.log");
}

TEST(Options, SettingsDumpTakesOnlyTheSettingsPath) {
  AppOptions o = parse_ok({"settings", "dump", "--settings", "/tmp/s.db"});
  EXPECT_EQ(o.command, Command::SettingsDump);
  EXPECT_EQ(o.settings_path, "/tmp/s.db");
  EXPECT_EQ(parse_ok({"--help"}).command, Command::Help);
}

TEST(Options, BadOptionsGetAMessageNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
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
  };
  for (const auto& c : cases) {
    auto result = parse_options(c.args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << c.args[0];
    EXPECT_NE(std::get<OptionsError>(result).message.find(c.fragment), std::string::npos)
        << std::get<OptionsError>(result).message;
  }
}

TEST(Options, UsageListsEveryOption) {
  const std::string usage = usage_text();
  for (const char* name : {"--headless", "--seconds", "--settings", "--assets", "--seed", "--now", "--log", "--help",
                           "settings dump"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(Options, TheWindowScreenshotAndBotOptionsParseAndRefuseNonsense) {
  AppOptions o = parse_ok({"--window", "720x1280", "--screenshot", "/tmp/a.png", "--autoplay=3", "--speed", "4"});
  EXPECT_EQ(o.window_width, 720);
  EXPECT_EQ(o.window_height, 1280);
  EXPECT_EQ(o.screenshot_file, "/tmp/a.png");
  EXPECT_EQ(o.autoplay_levels, 3);
  EXPECT_EQ(o.frames_per_draw, 4);
  const AppOptions defaults = parse_ok({});
  EXPECT_EQ(defaults.window_width, 540);
  EXPECT_EQ(defaults.window_height, 960);
  EXPECT_EQ(defaults.autoplay_levels, 0);
  EXPECT_EQ(defaults.frames_per_draw, 1);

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
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--tour="},
                                               std::vector<std::string>{"--tour", "/tmp/tour", "--headless"}}) {
    auto result = parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args.back();
    EXPECT_NE(std::get<OptionsError>(result).message.find("--tour"), std::string::npos);
  }
  EXPECT_NE(usage_text().find("--tour DIR"), std::string::npos);
}

TEST(Options, TheAnalyticsLogTakesAPath) {
  EXPECT_EQ(parse_ok({"--analytics-log", "/tmp/a.jsonl"}).analytics_log_file, "/tmp/a.jsonl");
  EXPECT_EQ(parse_ok({}).analytics_log_file, "");
  auto result = parse_options({"--analytics-log="});
  ASSERT_TRUE(std::holds_alternative<OptionsError>(result));
  EXPECT_NE(std::get<OptionsError>(result).message.find("--analytics-log needs a path"), std::string::npos);
  EXPECT_NE(usage_text().find("--analytics-log"), std::string::npos);
}

}  // namespace
}  // namespace app
