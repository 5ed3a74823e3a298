#pragma once
// WordList: the words of one field of a level record ("t;s;i", "its;sit"), read in place from the
// text the level data loader keeps, one ';' between two words. A field of n semicolons holds n + 1
// words, empty ones included ("" is one empty word), exactly as the field is split.
//
// A WordList owns nothing: it stays valid as long as the text it points into (for the loader's
// tables, until DataManager::Clear). An empty handle (made by default) holds no word.
//
//   for (std::string_view letter : level.Letters) place(letter);
//   std::string_view third = level.Answers[2];   // walks the field: fine for a board of 36 words
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace wordwheel {

class WordList {
 public:
  static constexpr char kSeparator = ';';

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return {word_, word_bytes_}; }
    const_iterator& operator++() {
      if (word_ + word_bytes_ == end_) {
        word_ = nullptr;  // past the last word
        word_bytes_ = 0;
      } else {
        word_ += word_bytes_ + 1;
        word_bytes_ = length_at(word_);
      }
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.word_ == b.word_; }

   private:
    friend class WordList;
    const_iterator(const char* word, const char* end) : word_(word), end_(end), word_bytes_(length_at(word)) {}
    // Words are a few letters: a plain loop beats a call into the C library here.
    std::size_t length_at(const char* word) const {
      const char* at = word;
      while (at != end_ && *at != kSeparator) ++at;
      return static_cast<std::size_t>(at - word);
    }

    const char* word_ = nullptr;  // null past the end
    const char* end_ = nullptr;
    std::size_t word_bytes_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = std::size_t;

  WordList() = default;
  // `field` is the whole field, separators included; it must outlive the list.
  explicit WordList(std::string_view field)
      : WordList(field, count_words(field)) {}
  // The same, for a reader that has counted the words already: `words` is the separators + 1.
  WordList(std::string_view field, std::uint32_t words)
      : text_(field.data()), bytes_(static_cast<std::uint32_t>(field.size())), count_(words) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The field as it stands, separators included.
  std::string_view text() const { return {text_, bytes_}; }

  const_iterator begin() const { return count_ == 0 ? const_iterator() : const_iterator(text_, text_ + bytes_); }
  const_iterator end() const { return {}; }
  // Word `index` (below size()); walks the field from its start.
  std::string_view operator[](std::size_t index) const {
    const_iterator it = begin();
    while (index-- > 0) ++it;
    return *it;
  }
  std::string_view front() const { return *begin(); }
  // Whether `word` is one of the words, compared byte for byte: one search through the field.
  bool contains(std::string_view word) const {
    const std::string_view field = text();
    if (count_ == 0 || word.find(kSeparator) != std::string_view::npos) return false;
    for (std::size_t at = field.find(word); at != std::string_view::npos; at = field.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at == 0 || field[at - 1] == kSeparator) && (end == field.size() || field[end] == kSeparator)) return true;
    }
    return false;
  }
  std::string_view back() const { return (*this)[count_ - 1]; }

  friend bool operator==(const WordList& a, const WordList& b) {
    return a.count_ == b.count_ && a.text() == b.text();
  }

 private:
  static std::uint32_t count_words(std::string_view field) {
    std::uint32_t words = 1;
    for (char c : field) words += c == kSeparator;
    return words;
  }

  const char* text_ = nullptr;
  std::uint32_t bytes_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace wordwheel
