#pragma once
// MeaningBook: the meanings of the game's words, from the assets' data/meanings.txt (baked from
// WordNet at build time by tools/meanings; one line per word: word, lemma, part of speech, one or
// two senses, tab-separated; '#' lines are notes).
//
//   MeaningBook book([&](std::string_view name) { return assets.load_text(name); });
//   if (auto m = book.Find("lasses")) show(m->lemma, m->part_of_speech, m->senses);  // "lass", "noun"
//
// The file is a few megabytes, so it is read on the first Find, not at start: a player who never
// asks for a meaning never pays for it. A missing file is read for once only and then every word
// has no meaning. The text is kept whole; an index of views into it finds a word by binary search.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwheel {

struct Meaning {
  std::string word;
  std::string lemma;           // the word itself, or the form it was found under ("lass" for "lasses")
  std::string part_of_speech;  // "noun", "verb", "adjective", "adverb"
  std::vector<std::string> senses;
};

class MeaningBook {
 public:
  static constexpr std::string_view kFile = "meanings";
  using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;

  explicit MeaningBook(TextLoader load) : load_(std::move(load)) {}

  // The meaning of `word` (any case), or nullopt when the book has none.
  std::optional<Meaning> Find(std::string_view word);

  bool IsLoaded() const { return loaded_; }
  std::size_t WordCount() const { return lines_.size(); }
  // The bytes the loaded book holds (its text and its index), for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  void Load();

  TextLoader load_;
  bool loaded_ = false;
  std::string text_;
  // (word, whole line), sorted by word.
  std::vector<std::pair<std::string_view, std::string_view>> lines_;
};

}  // namespace wordwheel
