/*
 * Finds the letter sets a wheel can be made of, picks the words that go on a board, and orders the
 * wheel. Candidates are collected once per wheel size, with each word's commonness already raised
 * to match its partners; choosing answers then ranks whole groups of partners, so that they are
 * taken or left together. The use counts are only read here: the caller must add the chosen
 * answers before the next board.
 */
#include "tools/levelgen/word_choice.h"

#include <algorithm>

#include "tools/levelgen/letters.h"
#include "tools/levelgen/word_pairs.h"

namespace levelgen {
namespace {

constexpr int kBroadClass = kCommonnessClasses - 1;

// FNV-1a, written out because std::hash may differ between standard libraries and would then
// change which words win a tie.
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
    const std::vector<std::string> words = pool.index().spellable_from(sig, min_word_length);
    std::unordered_map<std::string, int> commonness_of;
    // Filled for the whole list first, since a word's partner may come later in it.
    for (const std::string& word : words) commonness_of[word] = commonness_class(pool.list_size(word));
    for (const std::string& word : words) {
      // A word goes on a board with its singular or plural, so it is as rare as the rarer of them.
      // Only everyday partners bind: a broad one ("cats" beside "cat" in a list of rare words)
      // stays a bonus word where broad words are not asked for.
      int commonness = commonness_of[word];
      // With an everyday pair of classes 0 and 1, both words end up in class 1. The map keeps the
      // unraised values, so a raise does not travel on through a chain of partners.
      if (commonness < kBroadClass)
        for (const std::string& form : paired_forms(word))
          if (const auto it = commonness_of.find(form); it != commonness_of.end() && it->second < kBroadClass)
            commonness = std::max(commonness, it->second);
      ++c.count[static_cast<std::size_t>(commonness)];
      if (word.size() == letters) ++c.full_length[static_cast<std::size_t>(commonness)];
      c.words.push_back({word, commonness});
    }
    candidates.push_back(std::move(c));
  }
  return candidates;
}

std::vector<std::string> choose_answers(const Candidate& candidate, int max_class, std::size_t keep,
                                        std::uint64_t tie_seed, const WordUses* uses, int max_uses,
                                        bool rarer_first) {
  // Units of words that go on the board together: a word with the partners the wheel spells.
  const std::size_t n = candidate.words.size();
  std::unordered_map<std::string, std::size_t> index_of;
  for (std::size_t i = 0; i < n; ++i) index_of.emplace(candidate.words[i].text, i);
  std::vector<std::size_t> unit_of(n);
  for (std::size_t i = 0; i < n; ++i) unit_of[i] = i;
  // Union-find lookup that shortens the path as it climbs; a word that is its own entry stands for
  // its unit.
  const auto root = [&](std::size_t i) {
    while (unit_of[i] != i) i = unit_of[i] = unit_of[unit_of[i]];
    return i;
  };
  // When broad words are not asked for, they stay out of the merging; otherwise one would lift its
  // everyday partner's unit above max_class and take both off the board.
  for (std::size_t i = 0; i < n; ++i)
    for (const std::string& form : paired_forms(candidate.words[i].text))
      if (const auto it = index_of.find(form);
          it != index_of.end() && (max_class >= kBroadClass || (candidate.words[i].commonness < kBroadClass &&
                                                                candidate.words[it->second].commonness < kBroadClass)))
        unit_of[root(i)] = root(it->second);

  struct Unit {
    bool uses_all = false;
    int commonness = 0;
    std::size_t length = 0;
    int used = 0;
    std::uint64_t tie = ~std::uint64_t{0};
    std::vector<const std::string*> words;
  };
  std::unordered_map<std::size_t, Unit> units;
  for (std::size_t i = 0; i < n; ++i) {
    const PoolWord& w = candidate.words[i];
    Unit& unit = units[root(i)];
    // The tie value depends on the seed and the word alone, so a second call with the same seed
    // and a higher max_uses ranks equal words the same way.
    std::uint64_t mix = tie_seed ^ fnv1a(w.text);
    int used = 0;
    if (uses != nullptr) {
      const auto it = uses->find(w.text);
      if (it != uses->end()) used = it->second;
    }
    // A unit is judged by its rarest, longest and most used word: partners used 3 and 7 times
    // count as 7.
    unit.uses_all = unit.uses_all || w.text.size() == candidate.signature.size();
    unit.commonness = std::max(unit.commonness, w.commonness);
    unit.length = std::max(unit.length, w.text.size());
    unit.used = std::max(unit.used, used);
    unit.tie = std::min(unit.tie, splitmix64(mix));
    unit.words.push_back(&w.text);
  }
  std::vector<Unit*> ranked;
  // A unit with a word that uses every letter is exempt from the use limit, but not from
  // max_class.
  for (auto& [key, unit] : units)
    if (unit.commonness <= max_class && (unit.uses_all || unit.used < max_uses)) ranked.push_back(&unit);
  // The map's iteration order is unspecified, so the comparison goes down to the words themselves
  // to settle equal ties.
  std::sort(ranked.begin(), ranked.end(), [rarer_first](const Unit* a, const Unit* b) {
    if (a->uses_all != b->uses_all) return a->uses_all;
    if (a->commonness != b->commonness) return rarer_first ? a->commonness > b->commonness : a->commonness < b->commonness;
    if (rarer_first && a->length != b->length) return a->length > b->length;
    if (a->used != b->used) return a->used < b->used;
    if (a->tie != b->tie) return a->tie < b->tie;
    return *a->words.front() < *b->words.front();
  });
  std::vector<std::string> answers;
  for (const Unit* unit : ranked) {
    // Skips instead of stopping: with keep 5 and four words placed, a pair does not fit but a
    // later single word still does. Units that use every letter go in regardless, so the result
    // can exceed keep.
    if (!unit->uses_all && answers.size() + unit->words.size() > keep) continue;
    for (const std::string* word : unit->words) answers.push_back(*word);
  }
  std::sort(answers.begin(), answers.end(), comes_before_on_board);
  return answers;
}

std::string shuffle_wheel(const Candidate& candidate, Prng& rng) {
  std::vector<char> letters(candidate.signature.begin(), candidate.signature.end());
  std::string wheel;
  // Tries again while the wheel reads as one of its own words, and keeps the twelfth order
  // whatever it spells. Each try draws from the shared rng, so changing the limit can alter what
  // later draws give.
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
