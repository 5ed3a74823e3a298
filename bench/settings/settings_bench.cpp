// Stored settings: what the game pays for reads, for the once-a-frame commit, and at start-up.
// The stores of 100,000 and 1,000,000 keys are made when first used (and removed at the run's
// end); the store holding the shipped dictionary is what every returning player opens.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/settings/clean_close_mark.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "engine/settings/sqlite_settings_backend.h"

namespace engine {
namespace {

constexpr int kStoreSize = 100'000;

std::string key_of(int i) { return "Extra" + std::to_string(i); }

std::filesystem::path make_scratch_folder(const char* name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  return ::mkdtemp(pattern.data());
}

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
    folder_ = make_scratch_folder("ww-settings-bench");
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

// What reading on demand costs: the first read of keys spread over a store of 100,000 (each asks
// the file once; later reads come from memory, as in BM_Read100kKeys).
void BM_FirstReadOfKeysIn100kStore(benchmark::State& state) {
  BigStore& big = BigStore::get();
  constexpr int kReads = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    SettingsOpenResult opened = Settings::open(big.file(), big.clock(), big.log());
    state.ResumeTiming();
    int found = 0;
    for (int i = 0; i < kReads; ++i) found += opened.settings->get_int(key_of((i * 7919) % kStoreSize), 0);
    benchmark::DoNotOptimize(found);
    state.PauseTiming();
    opened.settings.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_FirstReadOfKeysIn100kStore)->Unit(benchmark::kMicrosecond);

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

// --- opening: what every start pays before its first frame ------------------------------------
//
// Each open is timed with the first reads a start makes (a few keys the home panel shows), so a
// store that reads on demand cannot hide its cost after the timed part. Closing is not timed: it
// happens at quit. All figures are CPU time of the whole process, the checkpointer's thread too.

// Keys a start reads before the home panel shows: some stored, some never written.
constexpr const char* kStartReads[] = {"Gold", "CurrentLevel", "MusicOn", "SoundOn", "NewDay", "NeedCheck",
                                       "ExtraWordsCount", "ExtraWordsCollect", "DailyDone", "Extra1234"};


// A settings file written through the game's own store, made once per run and kept for it.
class GeneratedStore {
 public:
  // `keys` are written with `i % 2`, ten thousand to a commit, as a long copy would.
  GeneratedStore(const char* name, const std::vector<std::string>& keys)
      : folder_(make_scratch_folder(name)), file_(folder_ / "settings.db") {
    SettingsOpenResult opened = Settings::open(file_, clock_, log_);
    Settings& settings = *opened.settings;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      settings.set_int(keys[i], static_cast<int>(i % 2));
      if (i % 10'000 == 9'999) settings.commit();
    }
    settings.set_int("Gold", 120);
    settings.set_string("CurrentLevel", "3_2");
  }
  ~GeneratedStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  GeneratedStore(const GeneratedStore&) = delete;
  GeneratedStore& operator=(const GeneratedStore&) = delete;
  const std::filesystem::path& file() const { return file_; }
  Log& log() { return log_; }
  const LocalClock& clock() const { return clock_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
  Log log_;
  SteppedLocalClock clock_{DateTime::from_fields(2024, 1, 1)};
};

std::vector<std::string> numbered_keys(int count) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) keys.push_back(key_of(i));
  return keys;
}

// "Extra" + every word of the shipped dictionary: what a returning player's store holds.
std::vector<std::string> dictionary_keys() {
  std::ifstream in(std::filesystem::path(WW_SOURCE_ASSETS) / "data" / "ExtraWords.txt");
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) keys.push_back("Extra" + line);
  }
  return keys;
}

GeneratedStore& store_of(int keys) {
  if (keys == 100'000) {
    static GeneratedStore hundred_thousand("ww-settings-100k", numbered_keys(100'000));
    return hundred_thousand;
  }
  static GeneratedStore million("ww-settings-1m", numbered_keys(1'000'000));
  return million;
}

GeneratedStore& dictionary_store() {
  static GeneratedStore store("ww-settings-dictionary", dictionary_keys());
  return store;
}

// One start: open, the first reads; then, untimed, the close at quit.
void time_one_start(benchmark::State& state, const std::filesystem::path& file, const LocalClock& clock, Log& log) {
  SettingsOpenResult opened = Settings::open(file, clock, log);
  if (!opened.settings) {
    state.SkipWithError("open failed");
    return;
  }
  int seen = 0;
  for (const char* key : kStartReads) seen += opened.settings->get_int(key, 1);
  benchmark::DoNotOptimize(seen);
  state.PauseTiming();
  opened.settings.reset();
  state.ResumeTiming();
}

// The floor: a first start, with no file yet.
void BM_OpenFreshStore(benchmark::State& state) {
  const std::filesystem::path folder = make_scratch_folder("ww-settings-fresh");
  Log log;
  SteppedLocalClock clock{DateTime::from_fields(2024, 1, 1)};
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    std::filesystem::remove_all(folder / "wordwheel", ignored);
    state.ResumeTiming();
    time_one_start(state, folder / "wordwheel" / "settings.db", clock, log);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_OpenFreshStore)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A start on a store of `keys` keys that the last run closed cleanly.
void BM_OpenStoreOfKeys(benchmark::State& state) {
  GeneratedStore& store = store_of(static_cast<int>(state.range(0)));
  for (auto _ : state) time_one_start(state, store.file(), store.clock(), store.log());
  state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenStoreOfKeys)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The start after a crash, or the first one of a new build: no mark of a clean close, so the
// whole file is checked first.
void BM_OpenStoreOfKeysAfterAnUncleanClose(benchmark::State& state) {
  GeneratedStore& store = store_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    std::filesystem::remove(clean_close_mark_path(store.file()), ignored);
    state.ResumeTiming();
    time_one_start(state, store.file(), store.clock(), store.log());
  }
  state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenStoreOfKeysAfterAnUncleanClose)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// A returning player's start: the whole dictionary copied into the store.
void BM_OpenStoreHoldingTheDictionary(benchmark::State& state) {
  GeneratedStore& store = dictionary_store();
  for (auto _ : state) time_one_start(state, store.file(), store.clock(), store.log());
}
BENCHMARK(BM_OpenStoreHoldingTheDictionary)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The size check the old benchmark made, kept under its name for side-by-side runs.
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
