/*
 * Grows one text and its table of line starts, then rebuilds a hash set of line numbers over the
 * result. A lookup hashes the word, walks the slots from there and compares with the text itself,
 * so text, starts and slots must change together. Case is folded for the entry only in that
 * comparison, so a word with capitals is never found.
 */
#include "src/core/level/extra_word_list.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace wordwheel {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view without_trailing_cr(std::string_view s) {
  while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

// FNV-1a over the ASCII-lowered bytes: an entry and the lower-case word it stands for hash alike.
std::uint64_t lowered_hash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(ascii_lower(c));
    h *= 1099511628211ull;
  }
  return h;
}

// Whether the ASCII-lowered `entry` equals `word`.
bool lowered_equals(std::string_view entry, std::string_view word) {
  if (entry.size() != word.size()) return false;
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (ascii_lower(entry[i]) != word[i]) return false;
  return true;
}

}  // namespace

bool ExtraWordList::append(std::string text) {
  const bool first_text = line_starts_.empty();
  // With 3 bytes held the new text starts at 4, since the joining line feed takes place 3.
  const std::size_t start = first_text ? 0 : text_.size() + 1;
  // Checked before anything changes, so a refusal leaves the list intact; the end mark pushed last
  // is one past this sum and must still fit 32 bits.
  if (start + text.size() >= UINT32_MAX) return false;
  if (first_text) {
    text_ = std::move(text);
  } else {
    line_starts_.pop_back();  // the old end: a line feed now joins the two texts
    text_ += '\n';
    text_ += text;
  }
  const char* const begin = text_.data();
  const char* const end = begin + text_.size();
  std::size_t lines = 1;
  for (const char* at = begin + start; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) ++lines;
  line_starts_.reserve(line_starts_.size() + lines + 1);
  line_starts_.push_back(static_cast<std::uint32_t>(start));
  for (const char* at = begin + start; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at)
    line_starts_.push_back(static_cast<std::uint32_t>(at + 1 - begin));
  // For "a\nb" the starts are 0 and 2 and this end mark is 4, which makes the last line [2, 3).
  line_starts_.push_back(static_cast<std::uint32_t>(text_.size() + 1));
  index_words();
  return true;
}

void ExtraWordList::index_words() {
  word_count_ = 0;
  for (std::size_t i = 0; i < size(); ++i) word_count_ += !without_trailing_cr((*this)[i]).empty();
  // At least one slot stays empty, which is what ends a probe: 11 words ask for 15 and get 16, 12
  // ask for 17 and get 32.
  slots_.assign(std::bit_ceil(std::max<std::size_t>(16, word_count_ + word_count_ / 3 + 1)), kEmptySlot);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < size(); ++i) {
    const std::string_view word = without_trailing_cr((*this)[i]);
    if (word.empty()) continue;
    std::size_t slot = lowered_hash(word) & mask;
    while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i);
  }
}

bool ExtraWordList::contains(std::string_view word) const {
  // Without slots the mask would wrap to all ones and the probe would read outside the vector.
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = lowered_hash(word) & mask; slots_[slot] != kEmptySlot; slot = (slot + 1) & mask)
    if (lowered_equals(without_trailing_cr((*this)[slots_[slot]]), word)) return true;
  return false;
}

void ExtraWordList::clear() {
  // Emptied by swapping with new ones: `= {}` would keep the capacity.
  text_ = decltype(text_)();
  line_starts_ = decltype(line_starts_)();
  slots_ = decltype(slots_)();
  word_count_ = 0;
}

}  // namespace wordwheel
