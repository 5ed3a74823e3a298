#pragma once
// Helpers shared by the level generators: a candidate letter set with the words it spells, and
// how a board is cut down to its size when the letters spell more common words than it holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/prng.h"
#include "tools/levelgen/word_pool.h"

namespace levelgen {

struct PoolWord {
  std::string text;
  int commonness = 0;  // commonness_class of its list size, or its partner's when that is rarer
};

struct Candidate {
  std::string signature;              // the wheel's letters, sorted
  std::vector<PoolWord> words;        // every answer-pool word the letters spell, board order
  std::array<int, kCommonnessClasses> count{};        // words per commonness class
  std::array<int, kCommonnessClasses> full_length{};  // words using every letter, per commonness class
};

// Every letter set of `letters` letters that spells at least one pool word with all of them.
std::vector<Candidate> collect_candidates(const AnswerPool& pool, std::size_t letters, std::size_t min_word_length);

// How often each word is on a board so far; boards prefer the words players have met least.
using WordUses = std::unordered_map<std::string, int>;

// The board of at most `keep` words from the candidate's words of commonness up to `max_class`:
// every word using all the letters first, then the commonest, then the least used in `uses`
// (when given), ties broken by `tie_seed`; returned in board order. A singular and its plural
// (word_pairs.h) that the wheel both spells are taken together or not at all, and a word already
// on `max_uses` boards is left to be a bonus word, so no word crowds the game; the words using
// every letter are taken however often they were used.
// With `rarer_first` the rarest and longest words come before the commonest instead.
std::vector<std::string> choose_answers(const Candidate& candidate, int max_class, std::size_t keep,
                                        std::uint64_t tie_seed, const WordUses* uses = nullptr,
                                        int max_uses = std::numeric_limits<int>::max(), bool rarer_first = false);

// The candidate's letters in wheel order: shuffled so that, where it can be helped, the wheel
// read from its first letter does not already spell a word that uses every letter.
std::string shuffle_wheel(const Candidate& candidate, Prng& rng);

}  // namespace levelgen
