#pragma once
// Helpers shared by the level generators: a candidate letter set with the words it spells, and
// how a board is cut down to its size when the letters spell more common words than it holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/prng.h"
#include "tools/levelgen/word_pool.h"

namespace levelgen {

struct PoolWord {
  std::string text;
  int commonness = 0;  // commonness_class of its list size
};

struct Candidate {
  std::string signature;              // the wheel's letters, sorted
  std::vector<PoolWord> words;        // every answer-pool word the letters spell, board order
  std::array<int, 3> count{};         // words per commonness class
  std::array<int, 3> full_length{};   // words using every letter, per commonness class
};

// Every letter set of `letters` letters that spells at least one pool word with all of them.
std::vector<Candidate> collect_candidates(const AnswerPool& pool, std::size_t letters, std::size_t min_word_length);

// How often each word is on a board so far; boards prefer the words players have met least.
using WordUses = std::unordered_map<std::string, int>;

// The board of `keep` words from the candidate's words of commonness up to `max_class`: every
// word using all the letters first, then the commonest, then the least used in `uses` (when
// given), ties broken by `tie_seed`; returned in board order.
std::vector<std::string> choose_answers(const Candidate& candidate, int max_class, std::size_t keep,
                                        std::uint64_t tie_seed, const WordUses* uses = nullptr);

// The candidate's letters in wheel order: shuffled so that, where it can be helped, the wheel
// read from its first letter does not already spell a word that uses every letter.
std::string shuffle_wheel(const Candidate& candidate, Prng& rng);

}  // namespace levelgen
