#pragma once
// The whole game as the app makes it, headless, over an in-memory store, for benchmarks: a scratch
// content folder the benchmark fills once, and a game started on it.
//
//   static ScratchContent content("ww-level-bench", [](const std::filesystem::path& data) { ... });
//   HeadlessGame game(content.root(), [](engine::Settings& s) { s.set_int("First", 1); });
//   game.run_until_loaded();
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_source.h"
#include "engine/resources/assets.h"
#include "engine/routine/routine_runner.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "engine/tween/tweener.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"
#include "src/scene/main_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/ab_test_source.h"
#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel::bench {

// A folder under the system's temporary folder holding data/ as `fill` writes it; removed at exit.
class ScratchContent {
 public:
  ScratchContent(std::string_view prefix,
                 const std::function<void(const std::filesystem::path& data)>& fill) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "data");
    fill(root_ / "data");
  }
  ~ScratchContent() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Answers the "game_start" configuration at once, so the home screen's gate opens at its first tick.
class StartConfig : public AbTestSource {
 public:
  std::optional<std::string> config_text(std::string_view id) override {
    if (id == "game_start") return std::string("{}");
    return std::nullopt;
  }
};

class HeadlessGame {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  // `prepare` writes stored settings before the scene is built (a returning player's progress).
  explicit HeadlessGame(const std::filesystem::path& assets_root,
                        const std::function<void(engine::Settings&)>& prepare = {})
      : clock_(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0)),
        settings_(std::make_unique<engine::MemorySettingsBackend>(), log_),
        input_(pointer_),
        audio_(audio_backend_),
        assets_(assets_root, log_) {
    // A new game is a new process: the class-wide state of the last one goes.
    TimerManager::ResetAll();
    GameManager::ResetForTests();
    DataManager::Clear();
    TarnAbtConfigBase::ResetAll();
    SceneManager::SceneList.clear();
    PlayerPrefs::Bind(&settings_);
    AbTestService::Connect(&config_);
    if (prepare) prepare(settings_);
    world_.provide<engine::Log>(log_);
    world_.provide<engine::LocalClock>(clock_);
    world_.provide<engine::Assets>(assets_);
    input_.attach_to(world_);
    audio_.attach_to(world_);
    routines_.attach(world_);
    tweens_.attach(world_);
    settings_.attach_to(world_);
    BuildMainScene(world_);
  }
  ~HeadlessGame() {
    AbTestService::Connect(nullptr);
    PlayerPrefs::Bind(nullptr);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void step() {
    world_.step(kStep);
    clock_.advance(kStep);
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) step();
  }
  void run_until_loaded() {
    while (!GameManager::DataLoaded()) step();
  }
  engine::World& world() { return world_; }
  engine::Settings& settings() { return settings_; }
  // The pointer a player's finger or the mouse would drive, and the input system reading it.
  engine::QueuedPointerSource& pointer() { return pointer_; }
  engine::InputSystem& input() { return input_; }
  engine::GameObject* canvas() { return world_.root().find("MainScene/Canvas"); }

 private:
  engine::Log log_;
  engine::SteppedLocalClock clock_;
  engine::Settings settings_;
  engine::QueuedPointerSource pointer_;
  engine::HeadlessAudioBackend audio_backend_;
  engine::InputSystem input_;
  engine::AudioMixer audio_;
  engine::RoutineRunner routines_;
  engine::Tweener tweens_;
  engine::Assets assets_;
  StartConfig config_;
  engine::World world_;
};

}  // namespace wordwheel::bench
