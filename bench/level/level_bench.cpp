// The level panel at its largest: a level of 36 answers on 7 letters (a reward level, so its
// seven-letter word carries stars), in the whole game scene over an in-memory store.
// What it measures:
//   Build               GameScene::Build of that level (the board, its 36 rows and the wheel),
//                       with the previous board cleared away outside the timing. Target < 200 µs.
//   Judge*              the two judgements of one released word (the mark at the release and the
//                       action 0.12 s later) for a word that is no word, an answer found already
//                       and a bonus word found already. Target < 5 µs.
//   FrameOfTheBoard     one frame of play on the standing board, nothing moving (for reference).
//   WinFrame*           one frame of a win with every row animating and the reward coins flying:
//                       the frame after all 36 words were shown, and the frame the board goes down.
//                       Target < 0.5 ms.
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
#include "src/core/level/empty_answer.h"
#include "src/core/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"
#include "src/scene/main_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/ab_test_source.h"
#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kLevel = "1_3";
constexpr int kAnswers = 36;
constexpr int kLetters = 7;

// The n-th word of `length` letters over a..g, counting in base 7.
std::string word_of(int n, int length) {
  std::string w;
  for (int i = 0; i < length; ++i, n /= kLetters) w += static_cast<char>('a' + n % kLetters);
  return w;
}

// 36 answers: the seven-letter word first, then 20 of three letters, 10 of four, 5 of five.
std::string BigLevel() {
  std::string answers = "abcdefg";
  for (int i = 0; i < 20; ++i) answers += ";" + word_of(i + 1, 3);
  for (int i = 0; i < 10; ++i) answers += ";" + word_of(i + 1, 4);
  for (int i = 0; i < 5; ++i) answers += ";" + word_of(i + 1, 5);
  return std::string(kLevel) + "\ta;b;c;d;e;f;g\t" + answers + "\n";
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
    std::string pattern = (std::filesystem::temp_directory_path() / "ww-level-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "WordsGameData.txt") << BigLevel();
    std::ofstream(root_ / "data" / "WordsDailyGameData.txt") << "4_1\tt;e;a\ttea\n";
    std::ofstream(root_ / "data" / "chapters.txt") << "5\n";
    std::ofstream(root_ / "data" / "ExtraWords.txt") << "bad\nfed\ncab\n";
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

// The game started, the data loaded and the level panel open with the big level built.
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
    settings_.set_int("First", 1);
    settings_.set_int("Chapter1", 6);
    settings_.set_int("Chapter2", 6);
    world_.provide<engine::Log>(log_);
    world_.provide<engine::LocalClock>(clock_);
    world_.provide<engine::Assets>(assets_);
    input_.attach_to(world_);
    audio_.attach_to(world_);
    routines_.attach(world_);
    tweens_.attach(world_);
    settings_.attach_to(world_);
    BuildMainScene(world_);
    while (!GameManager::DataLoaded()) step();
    run(0.5);  // the dictionary copied
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    level().Build(kLevel);
    run(1.0);
  }
  ~Game() {
    AbTestService::Connect(nullptr);
    PlayerPrefs::Bind(nullptr);
  }
  GameScene& level() { return *GameScene::instance; }
  void step() {
    world_.step(kStep);
    clock_.advance(kStep);
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) step();
  }
  // Removes the board and the wheel at once, as if their teardown had played out.
  void ClearBoard() {
    for (const char* path : {"Game/Board/HAnswerGroup/AnswerGroup0", "Game/Board/HAnswerGroup/AnswerGroup1",
                             "Game/Board/HAnswerGroup/AnswerGroup2", "Game/Wheel/LettersGroup"}) {
      engine::GameObject* parent = canvas()->find(path);
      for (int i = 0; parent && i < parent->child_count(); ++i) world_.destroy(parent->child(i));
    }
    world_.flush_destroys();
  }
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

void BM_Build(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.ClearBoard();
    state.ResumeTiming();
    game.level().Build(kLevel);
  }
  state.counters["rows"] = static_cast<double>(GameScene::List_EmptyAnswer.size());
}
BENCHMARK(BM_Build)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheBoard(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.step();
}
BENCHMARK(BM_FrameOfTheBoard)->Unit(benchmark::kMicrosecond);

void Judge(benchmark::State& state, const std::string& word) {
  Game game;
  if (word == "abcdefg" || word == "fed") {  // found once before the timing
    GameScene::SetCurrentWords(word);
    game.level().CheckAnswer();
    game.run(0.5);
  }
  GameScene::SetCurrentWords(word);
  for (auto _ : state) {
    game.level().CheckCurrentWordsImg();
    game.level().CheckAnswer();
  }
}
void BM_JudgeNotAWord(benchmark::State& state) { Judge(state, "gfedcba"); }
void BM_JudgeAnswerFoundAlready(benchmark::State& state) { Judge(state, "abcdefg"); }
void BM_JudgeBonusWordFoundAlready(benchmark::State& state) { Judge(state, "fed"); }
BENCHMARK(BM_JudgeNotAWord);
BENCHMARK(BM_JudgeAnswerFoundAlready);
BENCHMARK(BM_JudgeBonusWordFoundAlready);

// Every row shown in one frame: 36 rows of letters popping in, seven coins taking off.
void ShowEveryRow() {
  const auto rows = GameScene::List_EmptyAnswer;
  for (const auto& row : rows)
    if (EmptyAnswer* r = row.get()) r->ShowAnswer();
}

void BM_WinFrameAfterEveryRowIsFound(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.ClearBoard();
    game.level().Build(kLevel);
    game.run(0.6);
    ShowEveryRow();
    game.step();  // the frame of the finds: tweens are made, they move from the next one
    state.ResumeTiming();
    game.step();
  }
}
BENCHMARK(BM_WinFrameAfterEveryRowIsFound)->Unit(benchmark::kMicrosecond);

void BM_WinFrameTheBoardGoesDown(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.ClearBoard();
    game.level().Build(kLevel);
    game.run(0.6);
    ShowEveryRow();
    // Up to the frame before the teardown, 1.2 s after the win began.
    for (int i = 0; i < 71; ++i) game.step();
    const int before = GameScene::GameRecovery.subscriber_count();
    state.ResumeTiming();
    game.step();
    state.PauseTiming();
    // The timed frame is the teardown's exactly when it left nobody listening.
    state.counters["teardown_frame"] = before > 0 && GameScene::GameRecovery.subscriber_count() == 0 ? 1 : 0;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WinFrameTheBoardGoesDown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordwheel
