// Stored settings: what the game pays for reads, for the once-a-frame commit, and at start-up.
// The store of 100,000 keys is the size the copied extra-word dictionary gives it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "engine/settings/sqlite_settings_backend.h"

namespace engine {
namespace {

constexpr int kStoreSize = 100'000;

std::string key_of(int i) { return "Extra" + std::to_string(i); }

// A scratch folder holding one settings file of kStoreSize keys, made once for the whole run.
class BigStore {
 public:
  static BigStore& get() {
    static BigStore store;
    return store;
  }
  ~BigStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& file() const { return file_; }
  Log& log() { return log_; }
  const LocalClock& clock() const { return clock_; }

 private:
  BigStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ww-settings-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    file_ = folder_ / "settings.db";
    SettingsOpenResult opened = Settings::open(file_, clock_, log_);
    for (int i = 0; i < kStoreSize; ++i) opened.settings->set_int(key_of(i), i % 2);
  }
  std::filesystem::path folder_;
  std::filesystem::path file_;
  Log log_;
  SteppedLocalClock clock_{DateTime::from_fields(2024, 1, 1)};
};

void BM_Read100kKeys(benchmark::State& state) {
  Log log;
  SettingsMap stored;
  std::vector<std::string> keys;
  for (int i = 0; i < kStoreSize; ++i) {
    keys.push_back(key_of(i));
    stored.emplace(keys.back(), i % 2);
  }
  Settings settings(std::make_unique<MemorySettingsBackend>(std::move(stored)), log);
  for (auto _ : state) {
    int found = 0;
    for (const std::string& key : keys) found += settings.get_int(key, 0);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kStoreSize);
}
BENCHMARK(BM_Read100kKeys)->Unit(benchmark::kMillisecond);

// Ten writes to keys spread over the store, then the frame's commit. Across repetitions too, no
// write repeats a stored value (those are skipped, not committed).
void write_and_commit_a_frame(Settings& settings, benchmark::State& state) {
  static int frame = 0;
  ++frame;
  for (int w = 0; w < 10; ++w) settings.set_int(key_of((frame * 7919 + w * 104729) % kStoreSize), frame);
  if (!settings.commit()) state.SkipWithError("commit failed");
}

// As the game does it: one commit per 60 Hz frame, the rest of the frame spent elsewhere (the
// pause is where the background checkpoint gets the log started over).
void BM_CommitFrameOf10WritesTo100kStore(benchmark::State& state) {
  BigStore& big = BigStore::get();
  SettingsOpenResult opened = Settings::open(big.file(), big.clock(), big.log());
  for (auto _ : state) {
    const auto frame_start = std::chrono::steady_clock::now();
    write_and_commit_a_frame(*opened.settings, state);
    state.PauseTiming();
    std::this_thread::sleep_until(frame_start + std::chrono::microseconds(16'667));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CommitFrameOf10WritesTo100kStore)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The worst case: commits back to back with no pause, so every tenth log-full forces a checkpoint
// inside a commit.
void BM_CommitBackToBack10WritesTo100kStore(benchmark::State& state) {
  BigStore& big = BigStore::get();
  SettingsOpenResult opened = Settings::open(big.file(), big.clock(), big.log());
  for (auto _ : state) write_and_commit_a_frame(*opened.settings, state);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CommitBackToBack10WritesTo100kStore)->Unit(benchmark::kMicrosecond);

// Ten new keys a frame, as the copy of the extra-word dictionary writes them.
class DictionaryCopier : public Component {
 public:
  void update() override {
    Settings& settings = world().service<Settings>();
    for (int i = 0; i < 10; ++i) settings.set_int("Extra" + std::to_string(next_++), 0);
  }

 private:
  int next_ = 0;
};

// Forty seconds of play on a full disk while the dictionary is copied: the pending set grows by ten
// keys a frame. Arg 0: the frame loop's own commit, which backs off; arg 1: a direct commit() every
// frame besides, as the game once tried (the backend's check for room now spares it most of the
// work; without that check a try of 24,000 pending changes costs about 70 ms on a real full disk).
// Reports the mean and the slowest frame.
//
// By default the store is made "full" with SQLite's page limit, which fails a commit as soon as it
// needs a new page: cheaper than a real full disk, where SQLite builds the whole batch and fails
// only when it writes the log. For real figures, point WW_BENCH_SMALL_FOLDER at a folder on a small
// file system (as root: mount -t tmpfs -o size=600k tmpfs /mnt/small); the copy fills it.
void BM_FullDisk2400FramesOfDictionaryCopy(benchmark::State& state) {
  const bool try_every_frame = state.range(0) == 1;
  constexpr int kFrames = 2400;
  for (auto _ : state) {
    state.PauseTiming();
    const char* small_folder = std::getenv("WW_BENCH_SMALL_FOLDER");
    std::string pattern =
        ((small_folder ? std::filesystem::path(small_folder) : std::filesystem::temp_directory_path()) /
         "ww-settings-full-XXXXXX")
            .string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    Log log;
    SteppedLocalClock clock{DateTime::from_fields(2024, 1, 1)};
    SqliteOpenResult opened = SqliteSettingsBackend::open(folder / "settings.db", clock, log);
    SqliteSettingsBackend& backend = *opened.backend;
    Settings settings(std::move(opened.backend), log);
    World world;
    settings.attach_to(world);
    world.create("Copier").add_component<DictionaryCopier>();
    world.step(1.0f / 60);
    if (!small_folder) backend.limit_size_pages(3);  // full from here on
    state.ResumeTiming();
    double slowest_ms = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      world.step(1.0f / 60);
      if (try_every_frame) settings.commit();
      slowest_ms = std::max(
          slowest_ms,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    state.counters["slowest_frame_ms"] = slowest_ms;
    state.counters["mean_frame_sec"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (!small_folder) backend.limit_size_pages(0);
    settings.commit();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullDisk2400FramesOfDictionaryCopy)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Open100kStore(benchmark::State& state) {
  BigStore& big = BigStore::get();
  for (auto _ : state) {
    SettingsOpenResult opened = Settings::open(big.file(), big.clock(), big.log());
    if (!opened.settings || opened.settings->size() != kStoreSize) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(opened);
    state.PauseTiming();  // closing (freeing the map, the final checkpoint) happens at quit, not at start
    opened.settings.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Open100kStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
