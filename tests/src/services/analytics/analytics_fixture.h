#pragma once
// The analytics facade without a scene: stored settings in memory, every record captured, the
// log captured, and a platform a test may switch to a phone with a recording native layer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/daily/daily_scene.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/log_system.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/recording_native_layer.h"

namespace wordwheel {

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest()
      : lines(log.add_sink<engine::CaptureSink>()),
        settings(std::make_unique<engine::MemorySettingsBackend>(), log) {
    PlayerPrefs::Bind(&settings);
    LogSystem::Bind(&log);
    AnalyticsRecords::Connect(&records);
    PlayerPrefs::SetString("InstallId", kInstallId);
    ZunGA::StoreSource.clear();
    ZunGA::LevelPlaySec = 0;
    ZunGA::LevelHintCoins = 0;
    DailyScene::Bo_DailyChallenge = false;
    GameScene::BuildLvid.clear();
  }
  ~AnalyticsTest() override {
    NativeBridge::Unbind();
    DailyScene::Bo_DailyChallenge = false;
    GameScene::BuildLvid.clear();
    ZunGA::StoreSource.clear();
    AnalyticsRecords::Connect(nullptr);
    LogSystem::Bind(nullptr);
    PlayerPrefs::Bind(nullptr);
  }

  // Runs the facade as on a phone from now on.
  void OnPhone(engine::RuntimePlatform platform) {
    application.platform = platform;
    NativeBridge::Bind(&application, &native, &log);
  }

  static constexpr const char* kInstallId = "0123456789abcdef0123456789abcdef";

  engine::Log log;
  engine::CaptureSink& lines;
  engine::Settings settings;
  CapturedAnalytics records;
  engine::Application application;
  RecordingNativeLayer native;
};

}  // namespace wordwheel
