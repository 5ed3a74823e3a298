#pragma once
// The words a generator may use, drawn from the lexicon once: answers (common words that are
// neither excluded nor unfit for a board) indexed by their letters, and the broad extra-word
// dictionary.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/anagram_index.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

struct WordSources {
  Lexicon lexicon;                      // SCOWL up to the dictionary's size
  std::set<std::string> excluded;       // never in a level or in the dictionary
  std::set<std::string> unfit_answers;  // kept off boards, still accepted as extra words
  std::set<std::string> unexplained;    // rare words without a meaning, left out of the dictionary
};

// 0 for the most common words (size 10), 1 for size 20, 2 beyond.
int commonness_class(int list_size);

class AnswerPool {
 public:
  // Words of `min_length` to `max_length` letters from lists up to the answer size.
  AnswerPool(const WordSources& sources, std::size_t min_length, std::size_t max_length);

  const AnagramIndex& index() const { return index_; }
  int list_size(const std::string& word) const { return lexicon_.list_size(word); }

 private:
  const Lexicon& lexicon_;
  AnagramIndex index_;
};

// Every lexicon word of the dictionary's sizes and lengths that is neither excluded nor a rare
// word without a meaning, alphabetically.
std::vector<std::string> build_dictionary(const WordSources& sources);

// Reports how far a long step has come; `done` runs from 0 to `total`.
using Progress = std::function<void(std::string_view stage, std::size_t done, std::size_t total)>;

}  // namespace levelgen
