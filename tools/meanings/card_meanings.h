#pragma once
// Where a meaning card's text comes from, first source first:
//   1. our own senses (data/own_senses.txt, in the meanings file's own format): the function
//      words WordNet lacks ("and", "among", "because"), written for this game, and the few
//      words whose WordNet gloss reads wrong on a card;
//   2. WordNet (wordnet.h);
//   3. a regular derivation of a word WordNet lists (derived_senses.h).
//
//   CardMeanings cards(wordnet);
//   if (!cards.LoadOwnSenses(path, error)) { ... }
//   std::optional<WordMeaning> m = cards.Meaning("because", 2);  // conjunction, our sense
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/meanings/wordnet.h"

namespace meanings {

class CardMeanings {
 public:
  explicit CardMeanings(const WordNet& wordnet) : wordnet_(wordnet) {}

  // Lines "word <TAB> lemma <TAB> part of speech <TAB> sense [<TAB> sense]"; '#' starts a note.
  // False with `error` naming the file and line of a malformed one.
  bool LoadOwnSenses(const std::filesystem::path& file, std::string& error);

  std::optional<WordMeaning> Meaning(const std::string& word, int max_senses) const;
  // Meaning(word, 1) has a value, found out with as little reading as will do.
  bool Explains(const std::string& word) const;

 private:
  const WordNet& wordnet_;
  std::map<std::string, WordMeaning> own_;
};

}  // namespace meanings
