#pragma once
// A whole game scene, headless, for tests that play it as a player would: the main scene built
// into a fresh world over an in-memory store, a stepped clock, a temp assets folder with a small
// level set, the queued pointer, headless audio, a recording announcer, and the routine and tween
// runners.
//
//   class HomeTest : public GameFixture {};
//   TEST_F(HomeTest, ...) { Start(); RunSeconds(1.1); EXPECT_EQ(...); }
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_source.h"
#include "engine/resources/assets.h"
#include "engine/routine/routine_runner.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "engine/tween/tweener.h"
#include "engine/ui/announcer.h"
#include "src/scene/main_scene.h"
#include "src/services/ads/ab_test_source.h"
#include "src/services/bridge/recording_native_layer.h"

namespace wordwheel::testing {

// Answers the A/B configuration service from a map the test fills.
class FakeAbTestSource : public AbTestSource {
 public:
  std::optional<std::string> config_text(std::string_view id) override;
  std::map<std::string, std::string, std::less<>> configs;
};

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  GameFixture();
  ~GameFixture() override;

  // Writes assets/data/NAME.txt in the fixture's folder (before Start).
  void WriteData(const std::string& name, const std::string& text);
  // Before Start: the stored progress of a returning player who has reached level `lvid` ("c_l")
  // and is to play it: "CurrentLevel", "Chapter" c, chapter c's next level l, every chapter before
  // c cleared (6, chapters of 5 levels); a stored value is never lowered.
  void ReachLevel(const std::string& lvid);
  // Writes a silent clip for sound `id` of that length (before Start).
  void WriteClip(int id, float seconds = 0.25f);
  // Builds the scene (and runs nothing yet); a second call starts the game again on the same store.
  void Start();
  void Step(int frames = 1);
  void RunSeconds(double seconds);
  // A press and release at a world position (canvas units), one frame each.
  void TapWorld(engine::Vec2 world_position);
  // Taps the centre of a named object under the canvas ("Home/GameBtns/Play").
  void Tap(const std::string& path);
  engine::GameObject* Find(const std::string& path);
  // What the game's toast says to the player now: its text while its pill is drawn, over the
  // newest open panel; empty while it is hidden or lies under a panel.
  std::string ToastSays();

  engine::Log log;
  engine::CaptureSink& lines;
  engine::SteppedLocalClock clock;
  // What `settings` stores to (a test can make its commits fail, as a full disk does).
  engine::MemorySettingsBackend* stored = nullptr;
  engine::Settings settings;
  std::filesystem::path dir;
  std::unique_ptr<engine::Assets> assets;
  // The screen the next Start() shows the game on.
  engine::Vec2 screen_px{1080, 1920};
  engine::QueuedPointerSource pointer;
  engine::QueuedKeySource keys;
  engine::HeadlessAudioBackend audio_backend;
  // What a screen reader would have been told, in order.
  engine::RecordingAnnouncer announcer;
  // Made afresh by every Start(), before the world they must outlive.
  std::unique_ptr<engine::InputSystem> input;
  std::unique_ptr<engine::Keyboard> keyboard;
  std::unique_ptr<engine::AudioMixer> audio;
  std::unique_ptr<engine::RoutineRunner> routines;
  std::unique_ptr<engine::Tweener> tweens;
  FakeAbTestSource abtest;
  // The platform the next Start() runs on (the desktop's Other unless a test picks a phone), and
  // the native side a phone run talks to: every call is recorded, replies go to named handlers.
  engine::Application application;
  RecordingNativeLayer native;
  std::unique_ptr<engine::World> world;
  MainSceneRefs scene;
};

}  // namespace wordwheel::testing
