// Making the whole content set from the SCOWL lists with the committed seed, as `levelgen generate`
// does, without writing the files (loading and judging the words is outside the timing): the
// anagram index is what keeps this to seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "tools/levelgen/cli.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/content_set.h"
#include "tools/levelgen/word_judge.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {
namespace {

// The word sources as `levelgen generate` judges them: the block list, the bonus-only words and
// the rare words no meaning card explains, from our lists, naughty-words and WordNet.
const WordSources& judged_sources() {
  static const WordSources* sources = [] {
    const CliDefaults defaults = build_defaults();
    auto* loaded = new WordSources;
    loaded->lexicon = load_scowl(defaults.scowl_dir, kDictionaryMaxListSize);
    static meanings::WordNet wordnet;
    static meanings::CardMeanings cards(wordnet);
    std::string error;
    if (!wordnet.Load(defaults.wordnet_dir, error) || !cards.LoadOwnSenses(defaults.own_senses_file, error))
      throw std::runtime_error(error);
    judge_sources(*loaded, WordJudge::load(judge_files(defaults), wordnet, &cards));
    return loaded;
  }();
  return *sources;
}

// state.range(0): the chapters made; 2,000 are shipped, 5,000 is the room the game has to grow.
void BM_GenerateTheWholeContentSet(benchmark::State& state) {
  const WordSources& sources = judged_sources();
  ContentPlan plan;
  plan.seed = read_seed_file(build_defaults().seed_file);
  plan.chapters = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const ContentSet content = generate_content(sources, plan, nullptr);
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_GenerateTheWholeContentSet)->Arg(kRegularChapters)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace levelgen
