/*
 * Checks when the daily reminder is due and how it is handed to the phone. DelaySeconds is tested
 * alone, as the whole seconds from a given time to an hour of the next calendar day. The fixture
 * tests then start the game at a fixed clock time and look at the native calls, where each phone
 * should get one reminder with a delay inside that window and the desktop none.
 */
#include "src/services/social/zun_notification.h"

#include <gtest/gtest.h>

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "tests/src/services/bridge/native_call_printer.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::DateTime;
using engine::RuntimePlatform;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

TEST(ZunNotificationDelay, TheReminderFallsBetweenHalfPastElevenAndNoonTomorrow) {
  struct Case {
    DateTime now;
    std::int64_t earliest_sec;
    std::int64_t latest_sec;
  };
  // The target is on the next calendar day even just after midnight. From 00:10 on the 15th to
  // 11:30 on the 16th is 35 h 20 min, not the 11 h 20 min to the same morning. From 23:30 it is 12
  // h.
  const Case cases[] = {
      {DateTime::from_fields(2026, 3, 15, 23, 30, 0), 12 * kHour, 12 * kHour + 30 * kMinute},
      {DateTime::from_fields(2026, 3, 15, 0, 10, 0), 35 * kHour + 20 * kMinute, 35 * kHour + 50 * kMinute},
      {DateTime::from_fields(2026, 12, 31, 12, 0, 0), 23 * kHour + 30 * kMinute,
       24 * kHour},  // over the year
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZunNotification::DelaySeconds(c.now, ZunNotification::kEarliestHour), c.earliest_sec)
        << c.now.to_string();
    EXPECT_EQ(ZunNotification::DelaySeconds(c.now, ZunNotification::kLatestHour), c.latest_sec)
        << c.now.to_string();
  }
  // The fraction of a second is dropped, not rounded.
  EXPECT_EQ(
      ZunNotification::DelaySeconds(DateTime::from_fields(2026, 3, 15, 23, 59, 59).add_seconds(0.75), 0), 0);
  // From 23:59:58.25 there are 1.75 seconds to midnight; rounding would give 2.
  EXPECT_EQ(
      ZunNotification::DelaySeconds(DateTime::from_fields(2026, 3, 15, 23, 59, 58).add_seconds(0.25), 0), 1);
}

class ZunNotificationTest : public GameFixture {};

TEST_F(ZunNotificationTest, EachPhoneSchedulesOneReminderAtStartWithTheConfiguredTitle) {
  AppConfig config;
  config.notification_title = "Wordwheel misses you";
  AppConfig::Bind(&config);
  // Set before Start(), since the delay is worked out from the clock. At 23:30 the window is 12 h
  // to 12 h 30 min, and the test accepts any delay inside it.
  clock.set(DateTime::from_fields(2026, 3, 15, 23, 30, 0));
  for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
    // Clears the previous phone's calls, so that exactly one push is expected in each pass.
    native.Reset();
    application.platform = platform;
    Start();
    RunSeconds(2);
    const bool android = platform == RuntimePlatform::Android;
    const auto pushes = native.CallsTo(android ? "Push" : "ZunNotification_Push");
    ASSERT_EQ(pushes.size(), 1u);
    const NativeCall& push = pushes[0];
    EXPECT_EQ(push.kind, android ? NativeCall::Kind::JavaStatic : NativeCall::Kind::IosEntry);
    EXPECT_EQ(push.target, android ? std::string(java::kZunNotification) : std::string());
    ASSERT_EQ(push.args.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(push.args[0])) << Describe(push);
    const std::int64_t delay = std::get<std::int64_t>(push.args[0]);
    EXPECT_GE(delay, 12 * kHour);
    EXPECT_LE(delay, 12 * kHour + 30 * kMinute);
    EXPECT_EQ(push.args[1], NativeArg{std::string("Wordwheel misses you")});
    EXPECT_EQ(push.args[2], NativeArg{std::string("Continue Game NOW and Get FREE 5O!")});
    for (const NativeCall& c : native.calls_without_handle()) EXPECT_NE(c.target, java::kZunNotification);
  }
  // config is local to this test, so the binding must not outlast it.
  AppConfig::Bind(nullptr);
}

TEST_F(ZunNotificationTest, TheDesktopSchedulesNothing) {
  Start();
  RunSeconds(2);
  EXPECT_TRUE(native.CallsTo("Push").empty());
  EXPECT_TRUE(native.calls().empty());
}

}  // namespace
}  // namespace wordwheel::testing
