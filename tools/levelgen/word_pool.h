#pragma once
// The words a generator may use, drawn from the lexicon once: answers (common words that are
// neither excluded nor unfit for a board) indexed by their letters, and the broad extra-word
// dictionary.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/anagram_index.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

struct WordSources {
  Lexicon lexicon;                      // SCOWL up to the dictionary's size
  std::set<std::string> excluded;       // never in a level or in the dictionary
  std::set<std::string> unfit_answers;  // kept off boards, still accepted as extra words
  std::set<std::string> unexplained;    // rare words without a meaning, left out of the dictionary
};

// 0 for the most common words (size 10), 1 for size 20, 2 up to the answer size (35), 3 beyond:
// the broad answers of the chapters past the shipped ones.
inline constexpr int kCommonnessClasses = 4;
int commonness_class(int list_size);

class AnswerPool {
 public:
  // Words of `min_length` to `max_length` letters from lists up to `max_list_size`.
  AnswerPool(const WordSources& sources, std::size_t min_length, std::size_t max_length,
             int max_list_size = kAnswerMaxListSize);

  const AnagramIndex& index() const { return index_; }
  // The list size of a word of the pool (0 for any other): a hash look-up, as the candidates ask
  // it of every word they spell.
  int list_size(const std::string& word) const {
    const auto it = list_size_of_.find(word);
    return it == list_size_of_.end() ? 0 : it->second;
  }

 private:
  AnagramIndex index_;
  std::unordered_map<std::string, int> list_size_of_;
};

// Every lexicon word of the dictionary's sizes and lengths that is neither excluded nor a rare
// word without a meaning, alphabetically.
std::vector<std::string> build_dictionary(const WordSources& sources);

// Reports how far a long step has come; `done` runs from 0 to `total`.
using Progress = std::function<void(std::string_view stage, std::size_t done, std::size_t total)>;

}  // namespace levelgen
