// Start-up at full content size: a level table of 10,000 records, 2,095 daily records and a
// 60,000-word dictionary, made once into a scratch folder. What it measures: start-up until the
// home screen's gate has loaded the data, loading the three tables alone, the lookup of the last
// record, and one frame of the dictionary copy into the stored settings.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

namespace wordwheel {
namespace {

constexpr int kChapters = 2000;
constexpr int kLevelsPerChapter = 5;
constexpr int kDailyRecords = 2095;
constexpr int kDictionaryWords = 60'000;
constexpr float kStep = 1.0f / 60.0f;

// A word of letters a..z spelled from n in base 26, at least `length` letters long.
std::string word_of(int n, int length) {
  std::string w;
  for (int i = 0; i < length || n > 0; ++i, n /= 26) w += static_cast<char>('a' + n % 26);
  return w;
}

std::string record(const std::string& id, int n) {
  const std::string seed = word_of(n, 6);
  std::string letters;
  for (char c : seed) letters += std::string(letters.empty() ? "" : ";") + c;
  return id + "\t" + letters + "\t" + seed.substr(0, 3) + ";" + seed.substr(0, 4) + ";" + seed + "\n";
}

class ContentFolder {
 public:
  static ContentFolder& get() {
    static ContentFolder folder;
    return folder;
  }
  ~ContentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  ContentFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ww-game-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "data");
    std::ofstream levels(root_ / "data" / "WordsGameData.txt"), chapters(root_ / "data" / "chapters.txt");
    for (int c = 1; c <= kChapters; ++c) {
      chapters << kLevelsPerChapter << "\n";
      for (int l = 1; l <= kLevelsPerChapter; ++l)
        levels << record(std::to_string(c) + "_" + std::to_string(l), c * kLevelsPerChapter + l);
    }
    std::ofstream daily(root_ / "data" / "WordsDailyGameData.txt");
    for (int i = 1; i <= kDailyRecords; ++i) daily << record("4_" + std::to_string(i), i);
    std::ofstream words(root_ / "data" / "ExtraWords.txt");
    for (int i = 0; i < kDictionaryWords; ++i) words << word_of(i, 3) << "\n";
  }
  std::filesystem::path root_;
};

class StartConfig : public AbTestSource {
 public:
  std::optional<std::string> config_text(std::string_view id) override {
    if (id == "game_start") return std::string("{}");
    return std::nullopt;
  }
};

// One start of the game as the app makes it, over an in-memory store.
class Game {
 public:
  Game()
      : clock_(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0)),
        settings_(std::make_unique<engine::MemorySettingsBackend>(), log_),
        input_(pointer_),
        audio_(audio_backend_),
        assets_(ContentFolder::get().root(), log_) {
    TimerManager::ResetAll();
    GameManager::ResetForTests();
    DataManager::Clear();
    TarnAbtConfigBase::ResetAll();
    SceneManager::SceneList.clear();
    PlayerPrefs::Bind(&settings_);
    AbTestService::Connect(&config_);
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
  ~Game() {
    AbTestService::Connect(nullptr);
    PlayerPrefs::Bind(nullptr);
  }
  void step() {
    world_.step(kStep);
    clock_.advance(kStep);
  }
  void run_until_loaded() {
    while (!GameManager::DataLoaded()) step();
  }
  bool copying() const { return settings_.get_int("ExtraWordsCount", 0) == 0; }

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

void BM_StartUpToTheGateOpening(benchmark::State& state) {
  ContentFolder::get();
  for (auto _ : state) {
    Game game;
    game.run_until_loaded();
  }
}
BENCHMARK(BM_StartUpToTheGateOpening)->Unit(benchmark::kMillisecond);

void BM_LoadTheThreeTables(benchmark::State& state) {
  engine::Log log;
  engine::Assets assets(ContentFolder::get().root(), log);
  const auto load = [&](std::string_view name) { return assets.load_text(name); };
  for (auto _ : state) {
    DataManager::Clear();
    DataManager::Init(load, log);
  }
  state.counters["records"] = static_cast<double>(DataManager::List_GameData().size());
}
BENCHMARK(BM_LoadTheThreeTables)->Unit(benchmark::kMillisecond);

void BM_GetGameDataOfTheLastRecord(benchmark::State& state) {
  engine::Log log;
  engine::Assets assets(ContentFolder::get().root(), log);
  DataManager::Clear();
  DataManager::Init([&](std::string_view name) { return assets.load_text(name); }, log);
  const std::string last = DataManager::List_GameData().back().LvID;
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::GetGameData(last));
}
BENCHMARK(BM_GetGameDataOfTheLastRecord);

void BM_OneFrameOfTheDictionaryCopy(benchmark::State& state) {
  auto game = std::make_unique<Game>();
  game->run_until_loaded();
  for (auto _ : state) {
    game->step();
    if (!game->copying()) {
      state.PauseTiming();
      game.reset();
      game = std::make_unique<Game>();
      game->run_until_loaded();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_OneFrameOfTheDictionaryCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordwheel
