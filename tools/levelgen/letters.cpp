/*
 * Reduces words to sorted letters or per-letter tallies, so they can be compared or spelled
 * without regard to letter order.
 */
#include "tools/levelgen/letters.h"

#include <algorithm>

namespace levelgen {

bool is_plain_word(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string signature_of(std::string_view word) {
  std::string sig(word);
  std::sort(sig.begin(), sig.end());
  return sig;
}

LetterCounts counts_of(std::string_view word) {
  LetterCounts counts{};
  // Each char becomes an index unchecked, so the word must already be a-z only.
  for (char c : word) ++counts[static_cast<std::size_t>(c - 'a')];
  return counts;
}

bool can_spell(std::string_view word, const LetterCounts& available) {
  LetterCounts left = available;
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
    std::uint8_t& n = left[static_cast<std::size_t>(c - 'a')];
    if (n == 0) return false;
    // Drawing down a copy handles repeats: from the tally of "word", "row" passes but "wow" fails
    // at its second w.
    --n;
  }
  return true;
}

bool comes_before_on_board(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace levelgen
