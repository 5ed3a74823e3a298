// The meanings file the build bakes (build/assets/data/meanings.txt), read as the game reads it on
// the first meaning card. Counters: the file's bytes, the bytes the loaded book holds, and the
// growth of the process's resident memory over one load; times: the first lookup (which loads the
// file) and a lookup once loaded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/core/meaning_book.h"

namespace wordwheel {
namespace {

const std::filesystem::path kFile = std::filesystem::path(WW_BUILD_ASSETS) / "data" / "meanings.txt";

std::optional<std::string> ReadBaked(std::string_view) {
  std::ifstream in(kFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

void BM_FirstCardLoadsTheBook(benchmark::State& state) {
  double book_bytes = 0, resident_growth = 0, words = 0;
  for (auto _ : state) {
    const double before = ResidentBytes();
    MeaningBook book(ReadBaked);
    benchmark::DoNotOptimize(book.Find("lasses"));
    resident_growth = ResidentBytes() - before;
    book_bytes = static_cast<double>(book.MemoryBytes());
    words = static_cast<double>(book.WordCount());
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(kFile, ec));
  state.counters["book_bytes"] = book_bytes;
  state.counters["resident_growth_bytes"] = resident_growth;
  state.counters["words"] = words;
}
BENCHMARK(BM_FirstCardLoadsTheBook)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LookupOnceLoaded(benchmark::State& state) {
  MeaningBook book(ReadBaked);
  book.Find("cat");
  for (auto _ : state) benchmark::DoNotOptimize(book.Find("wryest"));
}
BENCHMARK(BM_LookupOnceLoaded);

}  // namespace
}  // namespace wordwheel
