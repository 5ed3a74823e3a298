/*
 * Answers what a word means from the first source that knows it: the senses loaded from our file,
 * then WordNet, then a derivation. Explains and Meaning must consult the same sources, or
 * WordJudge would pass words that have no card. Load the file before asking, as WordJudge
 * remembers the answers it gets.
 */
#include "tools/meanings/card_meanings.h"

#include <fstream>
#include <sstream>

#include "tools/meanings/derived_senses.h"

namespace meanings {

bool CardMeanings::LoadOwnSenses(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    if (fields.size() < 4 || fields[0].empty() || fields[1].empty() || fields[2].empty() || fields[3].empty()) {
      error = file.string() + ":" + std::to_string(number) +
              ": wants word, lemma, part of speech and one or two senses, tab-separated";
      return false;
    }
    // The enum is Noun whatever the line says; the file's part of speech travels as text in the
    // last member, which derived meanings leave empty.
    WordMeaning meaning{fields[1], PartOfSpeech::Noun, {fields.begin() + 3, fields.end()}, fields[2]};
    own_[fields[0]] = std::move(meaning);
  }
  return true;
}

bool CardMeanings::Explains(const std::string& word) const {
  return own_.contains(word) || wordnet_.HasMeaning(word) || DerivedMeaning(wordnet_, word).has_value();
}

std::optional<WordMeaning> CardMeanings::Meaning(const std::string& word, int max_senses) const {
  if (const auto own = own_.find(word); own != own_.end()) {
    WordMeaning meaning = own->second;
    // Cuts the copy, so the stored entry keeps its senses for a later call with a larger
    // max_senses.
    if (static_cast<int>(meaning.senses.size()) > max_senses) meaning.senses.resize(static_cast<std::size_t>(max_senses));
    return meaning;
  }
  if (std::optional<WordMeaning> meaning = wordnet_.Meaning(word, max_senses)) return meaning;
  return DerivedMeaning(wordnet_, word);
}

}  // namespace meanings
