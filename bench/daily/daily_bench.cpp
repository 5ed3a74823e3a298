// The daily challenge screen in the whole game scene over an in-memory store, on a month in which
// every day so far has stars.
// What it measures:
//   BuildMonth              DailyScene::CheckCalendarData: every cell filled, its stars placed and
//                           counted, the chosen day's block refreshed, the badges lit. Target ≤ 0.5 ms.
//   FrameWhileStarsAnimate  one frame of the open daily screen while today's three stars pop in, in
//                           the cell and in the progress block. Target ≤ 0.2 ms of game logic.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/support/headless_game.h"
#include "src/daily/calendar_date.h"
#include "src/daily/daily_data.h"
#include "src/daily/daily_scene.h"

namespace wordwheel {
namespace {

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-daily-bench", [](const std::filesystem::path& data) {
    std::ofstream(data / "WordsGameData.txt") << "1_1\tc;a;t\tcat;act\n";
    std::ofstream(data / "WordsDailyGameData.txt") << "4_1\tt;e;a\ttea\n";
    std::ofstream(data / "chapters.txt") << "5\n";
    std::ofstream(data / "ExtraWords.txt") << "at\n";
  });
  return content.root();
}

// The game started on 15 March 2026 and the daily screen open; 1 to 14 March carry 1 to 3 stars, today three.
class Game {
 public:
  Game()
      : game_(ContentRoot(), [](engine::Settings& settings) {
          settings.set_int("First", 1);
          settings.set_int("Chapter8", 1);
          settings.set_int("DailyHelp", 0);
          for (int day = 1; day <= 15; ++day)
            settings.set_int(DailyScene::DateKey("DailyStarNum", 2026, 3, day), day == 15 ? 3 : 1 + day % 3);
        }) {
    game_.run_until_loaded();
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Daily);
    run(1.0);
  }
  DailyScene& daily() { return *DailyScene::instance; }
  void step() { game_.step(); }
  void run(double seconds) { game_.run(seconds); }

 private:
  bench::HeadlessGame game_;
};

void BM_BuildMonth(benchmark::State& state) {
  Game game;
  const engine::DateTime today = engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0);
  for (auto _ : state) game.daily().CheckCalendarData(today);
  state.counters["month_stars"] = DailyScene::MonthStarCount;
}
BENCHMARK(BM_BuildMonth)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileStarsAnimate(benchmark::State& state) {
  Game game;
  constexpr int kFramesOfAPopIn = 40;  // 0.2 + 0.2 s of delays and 0.5 s of growth, nearly all of it
  int frame = kFramesOfAPopIn;
  for (auto _ : state) {
    if (frame == kFramesOfAPopIn) {
      state.PauseTiming();
      // As a visit after today's three stars were earned: none of them shown yet.
      DailyData::SetLastStarNum(0);
      if (CalendarDate* cell = DailyScene::CD.get()) {
        cell->CheckStar();
        game.daily().CheckChooseDay(cell);
      }
      frame = 0;
      state.ResumeTiming();
    }
    game.step();
    ++frame;
  }
}
BENCHMARK(BM_FrameWhileStarsAnimate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordwheel
