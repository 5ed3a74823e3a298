#pragma once
// ExtraWordList: the extra-word dictionary as its file holds it, one entry a line, kept as one
// text with the place of each line, and a hash set of the words for judging.
//
// Entries are the raw lines, in file order: empty lines and trailing '\r' kept, case unchanged.
// The word an entry stands for is the entry without its trailing '\r', ASCII lower-cased; an
// entry of nothing else is no word. Appending a second text adds its lines after the first's.
// An entry's view stays valid until the next append() or clear().
//
//   words.append(std::move(file_text));
//   for (std::size_t i = 0; i < words.size(); ++i) copy(words[i]);
//   if (words.contains("zone")) accept();
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

class ExtraWordList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

   private:
    friend class ExtraWordList;
    const_iterator(const ExtraWordList* list, std::size_t index) : list_(list), index_(index) {}
    const ExtraWordList* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = std::size_t;

  // Adds the lines of `text`. False (nothing added) when the list would pass 4 GiB of text.
  bool append(std::string text);

  std::size_t size() const { return line_starts_.empty() ? 0 : line_starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  // The raw line `index` (below size()).
  std::string_view operator[](std::size_t index) const {
    return std::string_view(text_).substr(line_starts_[index], line_starts_[index + 1] - 1 - line_starts_[index]);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // Whether any entry stands for a word.
  bool has_words() const { return word_count_ > 0; }
  // Whether `word` (lower case) is the word of some entry.
  bool contains(std::string_view word) const;
  void clear();

 private:
  static constexpr std::uint32_t kEmptySlot = UINT32_MAX;
  void index_words();

  // Every text appended, one '\n' between two, so line i is [line_starts_[i], line_starts_[i+1] - 1);
  // the last start is one past a line feed the text would have after its end.
  std::string text_;
  std::vector<std::uint32_t> line_starts_;
  // Open addressing with linear probing over the entries that stand for a word: each slot holds
  // a line number or kEmptySlot; under three quarters full, the size a power of two.
  std::vector<std::uint32_t> slots_;
  std::size_t word_count_ = 0;
};

}  // namespace wordwheel
