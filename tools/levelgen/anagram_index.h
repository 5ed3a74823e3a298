#pragma once
// Words grouped by their letters, so that "every word this wheel can spell" is a walk over the
// wheel's sub-multisets (at most 2^7 = 128 for seven letters) with one hash look-up each,
// instead of a scan of the whole word list per wheel.
//   AnagramIndex index;
//   index.add("note"); index.add("tone"); index.add("one");
//   index.spellable_from("stone", 3);   // {"one", "note", "tone"} in board order
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace levelgen {

class AnagramIndex {
 public:
  // `word` is lower case a-z (see is_plain_word); adding a word twice keeps one copy.
  void add(const std::string& word);

  // The words with exactly these letters, alphabetically; empty when there are none.
  const std::vector<std::string>& anagrams_of(std::string_view letters) const;

  // Every word of at least `min_length` letters that `letters` can spell (each letter used at
  // most as often as it occurs), in board order: by length, then alphabetically.
  std::vector<std::string> spellable_from(std::string_view letters, std::size_t min_length) const;

  // Every signature that has words, alphabetically.
  std::vector<std::string> signatures() const;

  std::size_t size() const { return word_count_; }

 private:
  std::unordered_map<std::string, std::vector<std::string>> by_signature_;
  std::size_t word_count_ = 0;
};

}  // namespace levelgen
