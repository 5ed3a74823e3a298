/*
 * Gathers words from SCOWL list files into a sorted Lexicon, and words from hand-written lists
 * into a set. load_scowl picks its lists by file name, adds their words under the size of the
 * list, and then calls finish, which sorts them and removes repeats; list_size depends on that
 * order for its binary search. Both readers accept a word only if is_plain_word does, but
 * load_scowl passes over the others while read_word_list throws on them.
 */
#include "tools/levelgen/word_lists.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tools/levelgen/letters.h"

namespace levelgen {
namespace {

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// "english-words.35" -> 35; -1 when the name is not a words list of a known kind.
int words_list_size(const std::string& file_name) {
  for (const std::string prefix : {"english-words.", "american-words."}) {
    // With position 0, rfind can match only at the start of the name, so this is a prefix test.
    if (file_name.rfind(prefix, 0) != 0) continue;
    const std::string number = file_name.substr(prefix.size());
    // Without the digit check stoi would stop at the first other character: "english-words.35x"
    // would count as size 35 instead of giving -1.
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return -1;
    return std::stoi(number);
  }
  return -1;
}

}  // namespace

int Lexicon::list_size(const std::string& word) const {
  // The search needs the order made by finish; a word added since then sits at the end, where it
  // can be missed.
  const auto it = std::lower_bound(words_.begin(), words_.end(), word,
                                   [](const LexiconWord& w, const std::string& key) { return w.text < key; });
  return it != words_.end() && it->text == word ? it->list_size : 0;
}

void Lexicon::add(const std::string& word, int list_size) {
  words_.push_back({word, list_size});
  finished_ = false;
}

void Lexicon::finish() {
  if (finished_) return;
  // Equal words are ordered by size because unique keeps the first of each run: "cat" added with
  // 35 and then 10 ends as one entry with 10.
  std::sort(words_.begin(), words_.end(), [](const LexiconWord& a, const LexiconWord& b) {
    return a.text != b.text ? a.text < b.text : a.list_size < b.list_size;
  });
  words_.erase(std::unique(words_.begin(), words_.end(),
                           [](const LexiconWord& a, const LexiconWord& b) { return a.text == b.text; }),
               words_.end());
  finished_ = true;
}

Lexicon load_scowl(const std::filesystem::path& scowl_dir, int max_size) {
  std::error_code ec;
  if (!std::filesystem::is_directory(scowl_dir, ec))
    throw std::runtime_error(scowl_dir.string() + ": no such folder (the SCOWL word lists come with Debian's scowl package)");
  std::vector<std::pair<int, std::filesystem::path>> lists;
  for (const auto& entry : std::filesystem::directory_iterator(scowl_dir)) {
    const int size = words_list_size(entry.path().filename().string());
    if (size > 0 && size <= max_size) lists.emplace_back(size, entry.path());
  }
  if (lists.empty())
    throw std::runtime_error(scowl_dir.string() + ": no english-words.N or american-words.N lists up to size " +
                             std::to_string(max_size));
  // Directory order is unspecified, so sorting by size and then path makes the reading order
  // repeatable.
  std::sort(lists.begin(), lists.end());

  Lexicon lexicon;
  for (const auto& [size, path] : lists) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (is_plain_word(line)) lexicon.add(line, size);
    }
  }
  lexicon.finish();
  return lexicon;
}

std::set<std::string> read_word_list(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::set<std::string> words;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    const auto hash = line.find('#');
    // The note is cut off before trimming, so "cat  # pet" gives "cat" and a line holding only a
    // note becomes empty and is skipped.
    const std::string word = trimmed(hash == std::string::npos ? line : line.substr(0, hash));
    if (word.empty()) continue;
    if (!is_plain_word(word))
      throw std::runtime_error(file.string() + ":" + std::to_string(line_number) + ": \"" + word +
                               "\" is not a lower-case word of the letters a to z");
    words.insert(word);
  }
  return words;
}

}  // namespace levelgen
