// The ad and analytics services as the game starts them: the consent broadcast starting the ad
// SDK and the analytics service, the start reports, attribution, and the foreground time.
#include <gtest/gtest.h>

#include "src/core/util/player_prefs.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/recording_ad_sdk.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/bridge/device_id.h"
#include "src/services/bridge/native_bridge.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using Strings = std::vector<std::string>;

class GameStartReportsTest : public GameFixture {
 protected:
  GameStartReportsTest() {
    AdSdk::Connect(&sdk);
    AnalyticsRecords::Connect(&records);
  }
  // The recorded Java calls on `java_class`, as "Method(args)".
  Strings CallsOn(std::string_view java_class) const {
    Strings seen;
    for (const NativeCall& c : native.calls()) {
      if (c.target != java_class) continue;
      std::string args;
      for (const NativeArg& a : c.args) args += (args.empty() ? "" : ",") + Describe(a);
      seen.push_back(c.method + "(" + args + ")");
    }
    return seen;
  }

  RecordingAdSdk sdk;
  CapturedAnalytics records;
};

TEST_F(GameStartReportsTest, OnTheDesktopTheSdkStartsAfterTheConsentBroadcastAndTheStartReportsGoOut) {
  Start();
  Step();
  const std::string id = DeviceId::Get();
  EXPECT_EQ(sdk.calls, (Strings{"init(0)", "init_abt(" + id + ")"}));
  EXPECT_EQ(sdk.abt_user.age, -1);
  EXPECT_TRUE(sdk.abt_user.task_completed);
  EXPECT_FALSE(sdk.abt_user.paid);
  EXPECT_TRUE(lines.contains("PlayerId = " + id));
  ASSERT_FALSE(records.records().empty());
  EXPECT_EQ(records.records().front(), (AnalyticsRecord{AnalyticsRecord::Kind::Log, "T01", std::nullopt}));
  EXPECT_TRUE(records.ValuesOf("T0F").empty());
  RunSeconds(0.2);
  // C: the first chapter's stored progress, nothing built yet, no hint used.
  const std::string unlocked = std::to_string(PlayerPrefs::GetInt("Chapter1", 0));
  EXPECT_EQ(records.ValuesOf("T0F"), Strings{"U:" + id + "`A:0`C:" + unlocked + "`D:0`E:0"});
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(GameStartReportsTest, OnAndroidTheServiceStartsOnTheConsentAnswerAndAttributionASecondLater) {
  application.platform = engine::RuntimePlatform::Android;
  native.Answer(java::kZunTarnAnalysis, "GetOpenId", std::string("tarn-7"));
  Start();
  Step();
  const std::string id = DeviceId::Get();
  // Outside the Union and never asked: no consent, so private data is switched off first.
  EXPECT_EQ(CallsOn(java::kZunTarnAnalysis),
            (Strings{"DisableAccessPrivacyInformation()", "Init(\"\",\"\")", "GuestLogin()", "GetOpenId()",
                     "SetPlayer(\"" + id + "\")", "Log(\"T01\")"}));
  EXPECT_TRUE(native.HasHandle(NativeLayer::HandleKind::JavaObject, java::kZunTarnAnalysis));
  EXPECT_TRUE(lines.contains("GetOpenId = tarn-7"));
  EXPECT_TRUE(CallsOn(java::kZunAppsFlyer).empty());
  RunSeconds(1.1);
  const Strings flyer = CallsOn(java::kZunAppsFlyer);
  ASSERT_EQ(flyer.size(), 2u);
  EXPECT_EQ(flyer[0].rfind("Init(\"\",", 0), 0u) << flyer[0];
  EXPECT_EQ(flyer[1], "SetCustomerUserId(\"tarn-7\")");
  EXPECT_TRUE(native.calls_without_handle().empty());
}

TEST_F(GameStartReportsTest, GoingToTheBackgroundReportsTheForegroundSecondsAndComingBackCountsAfresh) {
  Start();
  RunSeconds(3.4);
  ZunTarnAnalysis::OnApplicationPause(true);
  ZunTarnAnalysis::OnApplicationPause(false);
  RunSeconds(1.6);
  ZunTarnAnalysis::OnApplicationPause(true);
  EXPECT_EQ(records.ValuesOf("T02"), (Strings{"3", "2"}));
}

}  // namespace
}  // namespace wordwheel::testing
