#pragma once
// Reading words: the SCOWL lists of Debian's `scowl` package and our own word-list files.
//
// SCOWL splits English by commonness into lists numbered by "size" (10 = the most common words,
// 95 = the rarest) and by kind (words, proper names, abbreviations, contractions, upper case).
// Only the "english-words.N" and "american-words.N" lists are read, so names, abbreviations and
// contractions never come in; of those only lower-case a-z entries are kept, which drops
// possessives ("cat's"), capitalised words and accented spellings.
//
// Errors (a missing folder, an unreadable file, a malformed line of our own lists) throw
// std::runtime_error with a message that names the file and, where there is one, the line.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace levelgen {

struct LexiconWord {
  std::string text;
  int list_size = 0;  // the smallest SCOWL size whose list holds the word
};

class Lexicon {
 public:
  // Words sorted alphabetically, each once.
  const std::vector<LexiconWord>& words() const { return words_; }
  // The smallest list size holding `word`, or 0 when the word is not in the lexicon.
  int list_size(const std::string& word) const;
  void add(const std::string& word, int list_size);  // keeps the smaller size for a repeated word
  void finish();                                     // sorts; call once after the last add

 private:
  std::vector<LexiconWord> words_;
  bool finished_ = false;
};

// Loads every "english-words.N" and "american-words.N" of `scowl_dir` with N <= max_size.
Lexicon load_scowl(const std::filesystem::path& scowl_dir, int max_size);

// One lower-case word per line; blank lines and text after '#' are ignored.
std::set<std::string> read_word_list(const std::filesystem::path& file);

}  // namespace levelgen
