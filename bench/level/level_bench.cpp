// The level panel at its largest: a level of 36 answers on 7 letters (a reward level, so its
// seven-letter word carries stars), in the whole game scene over an in-memory store.
// What it measures:
//   Build               GameScene::Build of that level (the board, its 36 rows and the wheel),
//                       with the previous board cleared away outside the timing. Target < 100 µs.
//                       Its counters give the heap blocks and bytes one build asks for.
//   Judge*              the two judgements of one released word (the mark at the release and the
//                       action 0.12 s later) for a word that is no word, an answer found already
//                       and a bonus word found already. Target < 5 µs.
//   FrameOfTheBoard     one frame of play on the standing board, nothing moving (for reference).
//   WinFrame*           one frame of a win with every row animating and the reward coins flying:
//                       the frame after all 36 words were shown, and the frame the board goes down.
//                       Target < 0.5 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/support/allocation_counter.h"
#include "bench/support/big_level.h"
#include "bench/support/headless_game.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"

namespace wordwheel {
namespace {

constexpr const char* kLevel = "1_3";

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-level-bench", [](const std::filesystem::path& data) {
    std::ofstream(data / "WordsGameData.txt") << bench::BigLevelRecord(kLevel);
    std::ofstream(data / "WordsDailyGameData.txt") << "4_1\tt;e;a\ttea\n";
    std::ofstream(data / "chapters.txt") << "5\n";
    std::ofstream(data / "ExtraWords.txt") << "bad\nfed\ncab\n";
  });
  return content.root();
}

// The game started, the data loaded and the level panel open with the big level built.
class Game {
 public:
  Game()
      : game_(ContentRoot(), [](engine::Settings& settings) {
          settings.set_int("First", 1);
          settings.set_int("Chapter1", 6);
          settings.set_int("Chapter2", 6);
        }) {
    game_.run_until_loaded();
    run(0.5);  // the dictionary copied
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Game);
    level().Build(kLevel);
    run(1.0);
  }
  GameScene& level() { return *GameScene::instance; }
  void step() { game_.step(); }
  void run(double seconds) { game_.run(seconds); }
  // Removes the board and the wheel at once, as if their teardown had played out.
  void ClearBoard() {
    for (const char* path : {"Game/Board/HAnswerGroup/AnswerGroup0", "Game/Board/HAnswerGroup/AnswerGroup1",
                             "Game/Board/HAnswerGroup/AnswerGroup2", "Game/Wheel/LettersGroup"}) {
      engine::GameObject* parent = game_.canvas()->find(path);
      for (int i = 0; parent && i < parent->child_count(); ++i) game_.world().destroy(parent->child(i));
    }
    game_.world().flush_destroys();
  }

 private:
  bench::HeadlessGame game_;
};

void BM_Build(benchmark::State& state) {
  Game game;
  // One build counted outside the timing: the counts are the same for every build of the level.
  game.ClearBoard();
  const bench::AllocationCount before = bench::AllocationsSoFar();
  game.level().Build(kLevel);
  const bench::AllocationCount used = bench::AllocationsSoFar() - before;
  state.counters["allocs"] = static_cast<double>(used.blocks);
  state.counters["alloc_bytes"] = static_cast<double>(used.bytes);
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

// A fresh board of the big level with every row shown in one frame: 36 rows of letters popping
// in, seven coins taking off.
void ShowEveryRowOfAFreshBoard(Game& game) {
  game.ClearBoard();
  game.level().Build(kLevel);
  game.run(0.6);
  const auto rows = GameScene::List_EmptyAnswer;
  for (const auto& row : rows)
    if (EmptyAnswer* r = row.get()) r->ShowAnswer();
}

void BM_WinFrameAfterEveryRowIsFound(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    ShowEveryRowOfAFreshBoard(game);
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
    ShowEveryRowOfAFreshBoard(game);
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
