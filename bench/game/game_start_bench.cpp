// Start-up at full content size: a level table of 10,000 records, 2,095 daily records and a
// 60,000-word dictionary, made once into a scratch folder. What it measures: start-up until the
// home screen's gate has loaded the data, loading the three tables alone, the lookup of the last
// record, and one frame of the dictionary copy into the stored settings.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/support/headless_game.h"

namespace wordwheel {
namespace {

constexpr int kChapters = 2000;
constexpr int kLevelsPerChapter = 5;
constexpr int kDailyRecords = 2095;
constexpr int kDictionaryWords = 60'000;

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

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-game-bench", [](const std::filesystem::path& data) {
    std::ofstream levels(data / "WordsGameData.txt"), chapters(data / "chapters.txt");
    for (int c = 1; c <= kChapters; ++c) {
      chapters << kLevelsPerChapter << "\n";
      for (int l = 1; l <= kLevelsPerChapter; ++l)
        levels << record(std::to_string(c) + "_" + std::to_string(l), c * kLevelsPerChapter + l);
    }
    std::ofstream daily(data / "WordsDailyGameData.txt");
    for (int i = 1; i <= kDailyRecords; ++i) daily << record("4_" + std::to_string(i), i);
    std::ofstream words(data / "ExtraWords.txt");
    for (int i = 0; i < kDictionaryWords; ++i) words << word_of(i, 3) << "\n";
  });
  return content.root();
}

bool Copying(bench::HeadlessGame& game) { return game.settings().get_int("ExtraWordsCount", 0) == 0; }

void BM_StartUpToTheGateOpening(benchmark::State& state) {
  ContentRoot();
  for (auto _ : state) {
    bench::HeadlessGame game(ContentRoot());
    game.run_until_loaded();
  }
}
BENCHMARK(BM_StartUpToTheGateOpening)->Unit(benchmark::kMillisecond);

void BM_LoadTheThreeTables(benchmark::State& state) {
  engine::Log log;
  engine::Assets assets(ContentRoot(), log);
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
  engine::Assets assets(ContentRoot(), log);
  DataManager::Clear();
  DataManager::Init([&](std::string_view name) { return assets.load_text(name); }, log);
  const std::string last(DataManager::List_GameData().back().LvID);
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::GetGameData(last));
}
BENCHMARK(BM_GetGameDataOfTheLastRecord);

void BM_OneFrameOfTheDictionaryCopy(benchmark::State& state) {
  auto game = std::make_unique<bench::HeadlessGame>(ContentRoot());
  game->run_until_loaded();
  for (auto _ : state) {
    game->step();
    if (!Copying(*game)) {
      state.PauseTiming();
      game.reset();
      game = std::make_unique<bench::HeadlessGame>(ContentRoot());
      game->run_until_loaded();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_OneFrameOfTheDictionaryCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordwheel
