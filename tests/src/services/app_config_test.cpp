/*
 * Checks how the application's settings are read from JSON and handed out. Parsing starts from
 * built-in defaults and replaces the members that are given with the right type; a wrong shape is
 * reported as a warning instead of a failure. The result reaches callers through a global binding,
 * which falls back to a default configuration when nothing is bound.
 */
#include "src/services/app_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace wordwheel {
namespace {

class AppConfigTest : public ::testing::Test {
 protected:
  AppConfigTest() : lines(log.add_sink<engine::CaptureSink>()) {}
  engine::Log log;
  engine::CaptureSink& lines;
};

TEST_F(AppConfigTest, TheShippedFileFillsEverySectionAndKeepsTheReYunHostEmpty) {
  // The test needs this variable to find the real asset. The assertion ends the test early when it
  // is unset, since a path cannot be built from a null pointer.
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr);
  const AppConfig config =
      AppConfig::FromFile(std::filesystem::path(source_dir) / "assets" / AppConfig::kShippedFile, &log);
  // A missing or misshapen value would keep its default, so the warning count is checked along
  // with the values.
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(config.app_id_android, "com.quillmere.free");
  EXPECT_FALSE(config.feedback_address.empty());
  EXPECT_FALSE(config.share_landing_url.empty());
  EXPECT_FALSE(config.notification_title.empty());
  EXPECT_TRUE(config.reyun_host.empty()) << "nothing may leave the machine unless a host is set";
}

TEST_F(AppConfigTest, GivenMembersReplaceDefaultsAndMissingOnesKeepThem) {
  // The leaderboards section gives just the iOS id, so defaults are kept per member and not per
  // section. The unknown member extra is ignored without a warning.
  const AppConfig config = AppConfig::FromText(
      R"({"reyun": {"host": "http://127.0.0.1:8080", "app_id": "abc"}, "leaderboards": {"ios": "best"}, "extra": 1})",
      "test", &log);
  EXPECT_EQ(config.reyun_host, "http://127.0.0.1:8080");
  EXPECT_EQ(config.reyun_app_id, "abc");
  EXPECT_EQ(config.leaderboard_id_ios, "best");
  EXPECT_EQ(config.leaderboard_id_android, "");
  EXPECT_EQ(config.app_id_android, "com.quillmere.free");
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 0);
}

TEST_F(AppConfigTest, WrongShapesWarnAndKeepDefaults) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"store": "com.other"})", "\"store\" is not an object"},
      {R"({"store": {"app_id_android": 7}})", "\"store.app_id_android\" is not text"},
  };
  for (const Case& c : cases) {
    // Emptied for each row so that exactly one warning can be expected.
    lines.clear();
    const AppConfig config = AppConfig::FromText(c.text, "app.json", &log);
    // The default must survive both a text that cannot be used at all and a single member of the
    // wrong type, such as the number 7.
    EXPECT_EQ(config.app_id_android, "com.quillmere.free") << c.text;
    EXPECT_EQ(lines.count(engine::LogLevel::Warning), 1) << c.text;
    EXPECT_TRUE(lines.contains(c.fragment)) << c.text;
  }
}

TEST_F(AppConfigTest, GetAnswersDefaultsUnboundAndTheBoundConfigOtherwise) {
  // Expects nothing to be bound on entry, so a test that binds a configuration has to unbind it.
  EXPECT_EQ(AppConfig::Get().notification_title, "");
  AppConfig config;
  config.notification_title = "Come back";
  AppConfig::Bind(&config);
  EXPECT_EQ(AppConfig::Get().notification_title, "Come back");
  // Unbinding brings the defaults back, and it happens before the local config goes out of scope.
  AppConfig::Bind(nullptr);
  EXPECT_EQ(AppConfig::Get().notification_title, "");
}

}  // namespace
}  // namespace wordwheel
