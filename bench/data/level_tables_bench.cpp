// Loading the level data store: the tables we ship, and a regular table grown to 100,000 levels
// (the shipped records again and again under new chapter numbers, made at bench time). Beside each
// time: the heap the loaded tables hold (counted by this binary's operator new, by usable size),
// the bytes of text they were read from, and the ratio of the two. Then the lookups a game makes:
// a level by id, a word in the dictionary.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>

#include "bench/support/headless_game.h"
#include "engine/core/log.h"
#include "src/core/data_manager.h"

namespace {

std::atomic<long long> g_live_heap_bytes{0};

void* counted_alloc(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  g_live_heap_bytes += static_cast<long long>(malloc_usable_size(p));
  return p;
}

void counted_free(void* p) noexcept {
  if (!p) return;
  g_live_heap_bytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted_alloc(size); }
void* operator new[](std::size_t size) { return counted_alloc(size); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { counted_free(p); }

namespace wordwheel {
namespace {

constexpr int kGrownLevels = 100'000;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The four files of the store, as the loader asks for them.
using Files = std::map<std::string, std::string, std::less<>>;

Files shipped_files() {
  Files files;
  for (std::string_view name : {DataManager::kLevelFile, DataManager::kDailyLevelFile, DataManager::kExtraWordsFile,
                                DataManager::kChaptersFile})
    files[std::string(name)] = read_file(std::string(WW_SOURCE_ASSETS) + "/data/" + std::string(name) + ".txt");
  return files;
}

// The shipped regular records, copy after copy, each copy's chapters numbered after the last's.
Files grown_files() {
  Files files = shipped_files();
  const std::string& shipped = files[std::string(DataManager::kLevelFile)];
  const std::string& shipped_chapters = files[std::string(DataManager::kChaptersFile)];
  int chapters_per_copy = 0;
  for (char c : shipped_chapters) chapters_per_copy += c == '\n';
  std::string levels, chapters;
  int made = 0;
  for (int copy = 0; made < kGrownLevels; ++copy) {
    chapters += shipped_chapters;
    std::istringstream lines(shipped);
    for (std::string line; made < kGrownLevels && std::getline(lines, line); ++made) {
      const std::size_t underscore = line.find('_');
      levels += std::to_string(std::atoi(line.c_str()) + copy * chapters_per_copy) + line.substr(underscore) + "\n";
    }
  }
  files[std::string(DataManager::kLevelFile)] = std::move(levels);
  files[std::string(DataManager::kChaptersFile)] = std::move(chapters);
  return files;
}

std::size_t text_bytes(const Files& files) {
  std::size_t bytes = 0;
  for (const auto& [name, text] : files) bytes += text.size();
  return bytes;
}

void load(const Files& files, engine::Log& log) {
  DataManager::Init(
      [&](std::string_view name) -> std::optional<std::string> {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
      },
      log);
}

void BM_Load(benchmark::State& state, const Files& files) {
  engine::Log log;
  for (auto _ : state) {
    state.PauseTiming();
    DataManager::Clear();
    state.ResumeTiming();
    load(files, log);
  }
  // The heap of one load, the copies of the texts the loader is handed included (the tables keep
  // them in place of their own).
  DataManager::Clear();
  const long long before = g_live_heap_bytes;
  load(files, log);
  const double held = static_cast<double>(g_live_heap_bytes - before);
  const double text = static_cast<double>(text_bytes(files));
  state.counters["levels"] = static_cast<double>(DataManager::List_GameData().size());
  state.counters["daily"] = static_cast<double>(DataManager::List_DailyGameData().size());
  state.counters["words"] = static_cast<double>(DataManager::Arry_ExtraWords().size());
  state.counters["text_MiB"] = text / (1 << 20);
  state.counters["tables_MiB"] = held / (1 << 20);
  state.counters["tables_per_text"] = held / text;
  DataManager::Clear();
}

// Made once for the whole run: the grown table alone is 8 MB of text.
const Files& shipped() {
  static const Files files = shipped_files();
  return files;
}
const Files& grown() {
  static const Files files = grown_files();
  return files;
}

void BM_LoadTheShippedTables(benchmark::State& state) {
  BM_Load(state, shipped());
}
BENCHMARK(BM_LoadTheShippedTables)->Unit(benchmark::kMillisecond);

void BM_LoadAHundredThousandLevels(benchmark::State& state) {
  BM_Load(state, grown());
}
BENCHMARK(BM_LoadAHundredThousandLevels)->Unit(benchmark::kMillisecond);

void BM_FindEveryGrownLevelById(benchmark::State& state) {
  const Files& files = grown();
  engine::Log log;
  DataManager::Clear();
  load(files, log);
  std::vector<std::string> ids;
  for (const GameData& level : DataManager::List_GameData()) ids.emplace_back(level.LvID);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DataManager::GetGameData(ids[i]));
    if (++i == ids.size()) i = 0;
  }
  DataManager::Clear();
}
BENCHMARK(BM_FindEveryGrownLevelById);

void BM_JudgeAWordAgainstTheShippedDictionary(benchmark::State& state) {
  const Files& files = shipped();
  engine::Log log;
  DataManager::Clear();
  load(files, log);
  const std::string_view words[] = {"zone", "quixotic", "aardvark", "notaword", "ta"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DataManager::IsDictionaryWord(words[i]));
    i = (i + 1) % std::size(words);
  }
  DataManager::Clear();
}
BENCHMARK(BM_JudgeAWordAgainstTheShippedDictionary);

// The frame of a fresh start in which the home screen's gate opens and the shipped tables are
// read: the frame a player sees the game start in.
void BM_TheFrameTheGateOpensIn(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeadlessGame game(WW_SOURCE_ASSETS);
    double gate_frame_sec = 0;
    while (!GameManager::DataLoaded()) {
      const auto start = std::chrono::steady_clock::now();
      game.step();
      gate_frame_sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(gate_frame_sec);
  }
}
BENCHMARK(BM_TheFrameTheGateOpensIn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wordwheel
