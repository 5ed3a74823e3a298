// The chapter map over 2,000 chapters of five levels, in the whole game scene over an in-memory
// store (game logic only: there is no renderer headless).
// What it measures:
//   FlingFrame        one frame of the map while the list is flung through all 2,000 chapters
//                     (a new fling whenever the last one has slowed down; back to the top at the
//                     end, outside the timing). Target < 0.3 ms. Counters: alive_most, the most
//                     chapter entries alive in any frame, against fit_plus_two, the entries that
//                     fit in the list's height plus two.
//   OpenChapterMap    opening the map as the panel manager does (the panel switched on) and its
//                     refill on the current chapter, then one frame. Target < 2 ms.
//   FirstOpen         the same the first time (the pool made, the list started).
//   ScrollTenTimes    the whole list dragged through ten times, by a finger on the pointer;
//                     counters: components_before / components_after and rss_kb_before /
//                     rss_kb_after: memory must stay flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/headless_game.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "src/screens/chapter_scene.h"

namespace wordwheel {
namespace {

constexpr int kChapters = 2000;

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-chapter-bench", [](const std::filesystem::path& data) {
    std::ofstream levels(data / "WordsGameData.txt"), chapters(data / "chapters.txt");
    for (int c = 1; c <= kChapters; ++c) {
      chapters << "5\n";
      for (int l = 1; l <= 5; ++l) levels << c << "_" << l << "\tc;a;t\tact;cat\n";
    }
    std::ofstream(data / "WordsDailyGameData.txt") << "4_1\tt;e;a\ttea\n";
    std::ofstream(data / "ExtraWords.txt") << "at\n";
  });
  return content.root();
}

long RssKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

class Map {
 public:
  Map()
      : game_(std::make_unique<bench::HeadlessGame>(ContentRoot(), [](engine::Settings& s) {
          s.set_int("First", 1);
          s.set_int("Chapter", 1200);
          for (int c = 1; c < 1200; ++c) s.set_int("Chapter" + std::to_string(c), 6);
          s.set_int("Chapter1200", 3);
        })) {
    game_->run_until_loaded();
    game_->run(0.5);
  }
  void Open() {
    SceneManager::instance->CloseAll();
    SceneManager::instance->OpenScene(SceneName::Chapter);
  }
  void OpenAndSettle() {
    Open();
    game_->run(1.0);
  }
  ChapterScene& map() { return *ChapterScene::instance; }
  engine::RecyclingList& list() { return *map().LSR_Chapter.get(); }
  engine::ScrollRect& scroll() { return *list().scroll_rect(); }
  bench::HeadlessGame& game() { return *game_; }
  int FitPlusTwo() {
    return static_cast<int>(scroll().view_bounds().size().y / (list().cell_height() + list().spacing())) + 2;
  }
  engine::Vec2 ListCentrePx() {
    const engine::Vec3 p = list().transform().position();
    return game_->input().camera().world_to_screen({p.x, p.y});
  }

 private:
  std::unique_ptr<bench::HeadlessGame> game_;
};

void FlingFrame(benchmark::State& state) {
  Map m;
  m.OpenAndSettle();
  m.list().refill(0);
  int alive_most = 0;
  for (auto _ : state) {
    if (std::abs(m.scroll().velocity().y) < 20) {
      state.PauseTiming();
      if (m.list().last_index() >= kChapters) m.list().refill(0);
      m.scroll().set_velocity({0, 150});  // units a second, upwards: later chapters come in
      state.ResumeTiming();
    }
    m.game().step();
    alive_most = std::max(alive_most, m.list().cell_count());
  }
  state.counters["alive_most"] = alive_most;
  state.counters["fit_plus_two"] = m.FitPlusTwo();
}
BENCHMARK(FlingFrame)->Unit(benchmark::kMicrosecond);

void OpenChapterMap(benchmark::State& state) {
  Map m;
  m.OpenAndSettle();
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::instance->CloseAll();
    m.game().run(0.3);  // the close fade ends and the panel is switched off
    state.ResumeTiming();
    SceneManager::instance->OpenScene(SceneName::Chapter);
    m.list().refill(ChapterScene::ShownChapter() - 1);
    m.game().step();
  }
}
BENCHMARK(OpenChapterMap)->Unit(benchmark::kMicrosecond);

void FirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<Map>();
    state.ResumeTiming();
    SceneManager::instance->OpenScene(SceneName::Chapter);
    m->list().refill(ChapterScene::ShownChapter() - 1);
    m->game().step();
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstOpen)->Unit(benchmark::kMicrosecond)->Iterations(20);

void ScrollTenTimes(benchmark::State& state) {
  Map m;
  m.OpenAndSettle();
  m.list().refill(0);
  m.game().run(0.2);
  const int components_before = m.game().world().live_component_count();
  const long rss_before = RssKb();
  for (auto _ : state) {
    for (int pass = 0; pass < 10; ++pass) {
      m.list().refill(0);
      // Finger drags of 1,500 px up the screen until the last chapter shows.
      while (m.list().last_index() < kChapters) {
        const engine::Vec2 from = m.ListCentrePx() + engine::Vec2{0, 700};
        m.game().pointer().press(from);
        m.game().step();
        for (int i = 1; i <= 6; ++i) {
          m.game().pointer().move_to(from - engine::Vec2{0, 250.0f * static_cast<float>(i)});
          m.game().step();
        }
        m.game().pointer().release();
        m.game().step();
        m.scroll().stop_movement();
      }
    }
  }
  // Counted where the first count was made: the top of the list, at rest.
  m.list().refill(0);
  m.game().run(0.5);
  state.counters["components_before"] = components_before;
  state.counters["components_after"] = m.game().world().live_component_count();
  state.counters["rss_kb_before"] = static_cast<double>(rss_before);
  state.counters["rss_kb_after"] = static_cast<double>(RssKb());
}
BENCHMARK(ScrollTenTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wordwheel
