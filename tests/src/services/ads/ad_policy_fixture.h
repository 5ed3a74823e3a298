#pragma once
// The ad policy on a phone, headless: a world with a stepped clock and routines, the ZunAD front
// end in it, a recording ad SDK answering the configurations, a recording native layer, the
// stored settings in memory, and every analytics record captured.
//
//   class BannerTest : public AdPolicyTest {};
//   TEST_F(BannerTest, ...) { sdk.configs["menu_banner"] = R"({"hiddenMaxTimes":2})"; ... RunSeconds(30); }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "src/core/util/player_prefs.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/banner_abt.h"
#include "src/services/ads/recording_ad_sdk.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/tarn_abt_config.h"
#include "src/services/ads/zun_ad.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/log_system.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/recording_native_layer.h"

namespace wordwheel {

class AdPolicyTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit AdPolicyTest(engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
      : lines(log.add_sink<engine::CaptureSink>()),
        settings(std::make_unique<engine::MemorySettingsBackend>(), log),
        clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0)) {
    TarnAbtConfigBase::ResetAll();
    AdSdk::ResetForTests();
    AdSdk::Connect(&sdk);
    ZunBrio::ResetForTests();
    BannerAbt::LastBannerId.clear();
    RewardOffers::Clear();
    PlayerPrefs::Bind(&settings);
    LogSystem::Bind(&log);
    AnalyticsRecords::Connect(&records);
    application.platform = platform;
    NativeBridge::Bind(&application, &native, &log);
    world = std::make_unique<engine::World>();
    world->provide<engine::Log>(log);
    world->provide<engine::LocalClock>(clock);
    routines.attach(*world);
    world->create("ZunAD").add_component<ZunAD>();
    // Banners and the level-clear interstitial belong to later chapters.
    PlayerPrefs::SetInt("Chapter", 6);
  }
  ~AdPolicyTest() override {
    world.reset();
    NativeBridge::Unbind();
    AnalyticsRecords::Connect(nullptr);
    LogSystem::Bind(nullptr);
    PlayerPrefs::Bind(nullptr);
    RewardOffers::Clear();
    ZunBrio::ResetForTests();
    AdSdk::ResetForTests();
    AdSdk::Connect(nullptr);
    TarnAbtConfigBase::ResetAll();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world->step(kStep);
      clock.advance(kStep);
    }
  }
  void RunSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // The values of every "T0S" / "T0R" / "T0O" record, in order.
  std::vector<std::string> Reports(std::string_view key) const { return records.ValuesOf(key); }

  engine::Log log;
  engine::CaptureSink& lines;
  engine::Settings settings;
  engine::SteppedLocalClock clock;
  engine::Application application;
  RecordingNativeLayer native;
  RecordingAdSdk sdk;
  CapturedAnalytics records;
  engine::RoutineRunner routines;
  std::unique_ptr<engine::World> world;
};

}  // namespace wordwheel
