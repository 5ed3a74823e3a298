/*
 * Gathers each letter set with its words and tallies, then ranks and trims those words into a
 * board and puts the letters in wheel order. Chance enters only through the caller's tie seed and
 * Prng, so equal inputs give equal boards. Choosing answers and shuffling leave the candidate
 * unchanged, so their order matters only for the draws they take from a shared Prng.
 */
#include "tools/levelgen/word_choice.h"

#include <algorithm>

#include "tools/levelgen/letters.h"

namespace levelgen {
namespace {

// FNV-1a gives the same value everywhere; std::hash may differ between standard libraries, which
// would reorder ties and change boards.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  return h;
}

}  // namespace

std::vector<Candidate> collect_candidates(const AnswerPool& pool, std::size_t letters, std::size_t min_word_length) {
  std::vector<Candidate> candidates;
  for (const std::string& sig : pool.index().signatures()) {
    if (sig.size() != letters) continue;
    Candidate c;
    c.signature = sig;
    for (const std::string& word : pool.index().spellable_from(sig, min_word_length)) {
      const int commonness = commonness_class(pool.list_size(word));
      ++c.count[static_cast<std::size_t>(commonness)];
      // The set's letters are each used at most once, so a word as long as the set uses them all.
      if (word.size() == letters) ++c.full_length[static_cast<std::size_t>(commonness)];
      c.words.push_back({word, commonness});
    }
    candidates.push_back(std::move(c));
  }
  return candidates;
}

std::vector<std::string> choose_answers(const Candidate& candidate, int max_class, std::size_t keep,
                                        std::uint64_t tie_seed, const WordUses* uses) {
  struct Ranked {
    bool uses_all;
    int commonness;
    int used;
    std::uint64_t tie;
    const std::string* text;
  };
  std::vector<Ranked> ranked;
  for (const PoolWord& w : candidate.words) {
    if (w.commonness > max_class) continue;
    // The tie key rests on the seed and the word alone, so a word's key does not shift when others
    // join or leave the list.
    std::uint64_t mix = tie_seed ^ fnv1a(w.text);
    int used = 0;
    if (uses != nullptr) {
      const auto it = uses->find(w.text);
      if (it != uses->end()) used = it->second;
    }
    ranked.push_back({w.text.size() == candidate.signature.size(), w.commonness, used, splitmix64(mix), &w.text});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.uses_all != b.uses_all) return a.uses_all;
    if (a.commonness != b.commonness) return a.commonness < b.commonness;
    if (a.used != b.used) return a.used < b.used;
    if (a.tie != b.tie) return a.tie < b.tie;
    // Words with equal hashes fall back to their text, so distinct words never compare equal and
    // the unstable std::sort has one possible result.
    return *a.text < *b.text;
  });
  if (ranked.size() > keep) ranked.resize(keep);
  std::vector<std::string> answers;
  for (const Ranked& r : ranked) answers.push_back(*r.text);
  std::sort(answers.begin(), answers.end(), comes_before_on_board);
  return answers;
}

std::string shuffle_wheel(const Candidate& candidate, Prng& rng) {
  std::vector<char> letters(candidate.signature.begin(), candidate.signature.end());
  std::string wheel;
  // If all twelve shuffles spell a word, the last one stands. Each retry draws from `rng`, so it
  // shifts what the caller draws next.
  for (int attempt = 0; attempt < 12; ++attempt) {
    rng.shuffle(letters);
    wheel.assign(letters.begin(), letters.end());
    const bool spells_word = std::any_of(candidate.words.begin(), candidate.words.end(),
                                         [&](const PoolWord& w) { return w.text == wheel; });
    if (!spells_word) break;
  }
  return wheel;
}

}  // namespace levelgen
