/*
 * Filters the lexicon twice, into the answers a board may hold and the wider dictionary of extra
 * words; both copy what passes, so the sets in WordSources must be filled beforehand.
 */
#include "tools/levelgen/word_pool.h"

#include "tools/levelgen/content_rules.h"

namespace levelgen {

// Upper bounds are inclusive: size 20 gives 1, size 35 gives 2 and size 40 gives 3.
int commonness_class(int list_size) {
  return list_size <= 10 ? 0 : list_size <= 20 ? 1 : list_size <= kAnswerMaxListSize ? 2 : 3;
}

AnswerPool::AnswerPool(const WordSources& sources, std::size_t min_length, std::size_t max_length,
                       int max_list_size) {
  for (const LexiconWord& w : sources.lexicon.words()) {
    if (w.list_size > max_list_size || w.text.size() < min_length || w.text.size() > max_length) continue;
    if (sources.excluded.count(w.text) || sources.unfit_answers.count(w.text)) continue;
    index_.add(w.text);
    list_size_of_.emplace(w.text, w.list_size);
  }
}

std::vector<std::string> build_dictionary(const WordSources& sources) {
  std::vector<std::string> words;
  for (const LexiconWord& w : sources.lexicon.words()) {
    if (w.list_size > kDictionaryMaxListSize) continue;
    if (w.text.size() < kDictionaryMinLength || w.text.size() > kDictionaryMaxLength) continue;
    // unfit_answers is not tested here, which keeps an archaic word playable as a bonus word.
    if (sources.excluded.count(w.text) || sources.unexplained.count(w.text)) continue;
    words.push_back(w.text);
  }
  return words;  // the lexicon is alphabetical already
}

}  // namespace levelgen
