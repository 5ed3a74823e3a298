// Making the whole content set from the SCOWL lists with the committed seed, as `levelgen generate`
// does, without writing the files: the anagram index is what keeps this to seconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/levelgen/cli.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/content_set.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {
namespace {

void BM_GenerateTheWholeContentSet(benchmark::State& state) {
  const CliDefaults defaults = build_defaults();
  WordSources sources;
  sources.lexicon = load_scowl(defaults.scowl_dir, kDictionaryMaxListSize);
  sources.excluded = read_word_list(defaults.excluded_file);
  sources.unfit_answers = read_word_list(defaults.unfit_file);
  ContentPlan plan;
  plan.seed = read_seed_file(defaults.seed_file);
  for (auto _ : state) {
    const ContentSet content = generate_content(sources, plan, nullptr);
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_GenerateTheWholeContentSet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace levelgen
