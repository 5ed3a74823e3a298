/*
 * Files each word under its signature, the sorted letters, so that anagrams share one bucket.
 * Look-ups turn their letters into a signature the same way, and spellable_from() builds the
 * signature of each sub-multiset and collects the matching buckets.
 */
#include "tools/levelgen/anagram_index.h"

#include <algorithm>

#include "tools/levelgen/letters.h"

namespace levelgen {

void AnagramIndex::add(const std::string& word) {
  std::vector<std::string>& bucket = by_signature_[signature_of(word)];
  // One search gives both the duplicate test and the place that keeps the bucket sorted.
  const auto at = std::lower_bound(bucket.begin(), bucket.end(), word);
  if (at != bucket.end() && *at == word) return;
  bucket.insert(at, word);
  ++word_count_;
}

const std::vector<std::string>& AnagramIndex::anagrams_of(std::string_view letters) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<std::string> none;
  const auto it = by_signature_.find(signature_of(letters));
  return it == by_signature_.end() ? none : it->second;
}

std::vector<std::string> AnagramIndex::spellable_from(std::string_view letters, std::size_t min_length) const {
  // The distinct letters and how often each may be used; a sub-multiset takes 0..count of each.
  const std::string sig = signature_of(letters);
  std::vector<char> kinds;
  std::vector<int> limit;
  // Equal letters are adjacent in a signature, so comparing with the last kind is enough: "nnoo"
  // gives kinds n, o with limits 2, 2.
  for (char c : sig) {
    if (!kinds.empty() && kinds.back() == c) {
      ++limit.back();
    } else {
      kinds.push_back(c);
      limit.push_back(1);
    }
  }
  std::vector<int> take(kinds.size(), 0);
  std::vector<std::string> found;
  std::string sub;
  while (true) {
    sub.clear();
    // Appending in the order of kinds keeps sub sorted, so it is already a valid key.
    for (std::size_t k = 0; k < kinds.size(); ++k) sub.append(static_cast<std::size_t>(take[k]), kinds[k]);
    if (sub.size() >= min_length && !sub.empty()) {
      const auto it = by_signature_.find(sub);
      if (it != by_signature_.end()) found.insert(found.end(), it->second.begin(), it->second.end());
    }
    // Odometer step over the counts; done when every digit has wrapped.
    std::size_t k = 0;
    while (k < kinds.size() && take[k] == limit[k]) take[k++] = 0;
    // With limits 2, 1 the counts run 00, 10, 20, 01, 11, 21 and then all wrap, which ends the
    // loop.
    if (k == kinds.size()) break;
    ++take[k];
  }
  // Each bucket is visited at most once, so there are no repeats to remove, only an order to set.
  std::sort(found.begin(), found.end(), comes_before_on_board);
  return found;
}

std::vector<std::string> AnagramIndex::signatures() const {
  std::vector<std::string> sigs;
  sigs.reserve(by_signature_.size());
  for (const auto& [sig, words] : by_signature_) sigs.push_back(sig);
  // The hash map's own order is unspecified.
  std::sort(sigs.begin(), sigs.end());
  return sigs;
}

}  // namespace levelgen
