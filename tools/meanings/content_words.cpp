/*
 * Collects lower-case words from two level files and a word list into a set of answers and a set
 * of extra words. The level files must be read first, because an extra word is kept only if it is
 * not among the answers found so far. The first file that cannot be opened ends the work with
 * false, and the words read before it stay in `out`.
 */
#include "tools/meanings/content_words.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace meanings {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
  return s.substr(start);
}

// A level line: id <TAB> letters <TAB> answers separated by ';'.
bool ReadAnswers(const std::filesystem::path& file, std::set<std::string>& answers, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, letters, list;
    // Lines with fewer than three fields, blank ones included, are skipped without an error.
    if (!std::getline(fields, id, '\t') || !std::getline(fields, letters, '\t') ||
        !std::getline(fields, list))
      continue;
    std::istringstream words(list);
    std::string word;
    // Empty pieces are dropped: "Act; cat;;" adds "act" and "cat".
    while (std::getline(words, word, ';'))
      if (std::string w = Lower(Trim(word)); !w.empty()) answers.insert(std::move(w));
  }
  return true;
}

}  // namespace

bool ReadContentWords(const std::filesystem::path& data_dir, ContentWords& out, std::string& error) {
  if (!ReadAnswers(data_dir / "WordsGameData.txt", out.answers, error)) return false;
  if (!ReadAnswers(data_dir / "WordsDailyGameData.txt", out.answers, error)) return false;
  const std::filesystem::path extras = data_dir / "ExtraWords.txt";
  std::ifstream in(extras);
  if (!in) {
    error = "cannot read " + extras.string();
    return false;
  }
  std::string line;
  while (std::getline(in, line))
    if (std::string w = Lower(Trim(line)); !w.empty() && !out.answers.contains(w))
      out.extras.insert(std::move(w));
  return true;
}

}  // namespace meanings
