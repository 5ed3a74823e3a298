// Stored settings: what the game pays for reads, for the once-a-frame commit, and at start-up.
// The store of 100,000 keys is the size the copied extra-word dictionary gives it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"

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
