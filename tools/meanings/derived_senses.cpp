/*
 * Builds a meaning for a word by taking off a regular prefix or ending and asking WordNet for the
 * base that is left. Each rule checks the spelling first, then tries candidate bases through
 * FirstLemma, and returns nothing when none is found. DerivedMeaning runs the rules in a fixed
 * order, and the first result wins.
 */
#include "tools/meanings/derived_senses.h"

#include <string>

namespace meanings {
namespace {

std::optional<std::string> FirstLemma(const WordNet& wordnet, std::string_view word, PartOfSpeech pos) {
  // Very short remainders are refused, so "red" is not read as "re-" and a verb "d".
  if (word.size() < 3) return std::nullopt;
  const std::vector<std::string> lemmas = wordnet.Lemmas(word, pos);
  // An underscore marks a lemma of several words, which would not fit the one-word phrases built
  // from it.
  if (lemmas.empty() || lemmas.front().find('_') != std::string::npos) return std::nullopt;
  return lemmas.front();
}

// "taunt" -> "taunts", "catch" -> "catches", "ferry" -> "ferries": the verb after "one that".
std::string ThirdPerson(const std::string& verb) {
  const auto ends = [&](std::string_view e) { return verb.ends_with(e); };
  if (ends("s") || ends("x") || ends("z") || ends("ch") || ends("sh") || ends("o")) return verb + "es";
  if (verb.size() > 1 && ends("y") && std::string_view("aeiou").find(verb[verb.size() - 2]) == std::string_view::npos)
    return verb.substr(0, verb.size() - 1) + "ies";
  return verb + "s";
}

std::optional<WordMeaning> Again(const WordNet& wordnet, std::string_view word) {
  if (!word.starts_with("re")) return std::nullopt;
  // The lemma may differ from the remainder, so inflected verbs work: "rehires" leaves "hires",
  // whose lemma "hire" gives "rehire" and "hire again".
  const std::optional<std::string> verb = FirstLemma(wordnet, word.substr(2), PartOfSpeech::Verb);
  if (!verb) return std::nullopt;
  return WordMeaning{"re" + *verb, PartOfSpeech::Verb, {*verb + " again"}, {}};
}

std::optional<WordMeaning> InAWay(const WordNet& wordnet, std::string_view word) {
  if (!word.ends_with("ly") || word.size() < 6) return std::nullopt;
  const std::string stem(word.substr(0, word.size() - 2));
  // "rosily" leaves "rosi", which becomes "rosy"; "wholly" leaves "whol", which needs the "e" of
  // "whole". The lemma must equal the spelling tried, or an inflected form would end up in the
  // phrase.
  for (const std::string& adjective : {stem, stem.ends_with("i") ? stem.substr(0, stem.size() - 1) + "y" : std::string(),
                                       stem + "e"})
    if (!adjective.empty())
      if (const auto lemma = FirstLemma(wordnet, adjective, PartOfSpeech::Adjective); lemma && *lemma == adjective)
        return WordMeaning{std::string(word), PartOfSpeech::Adverb, {"in a " + adjective + " way"}, {}};
  return std::nullopt;
}

std::optional<WordMeaning> QualityOf(const WordNet& wordnet, std::string_view word) {
  // Taking "es" off "wrynesses" gives "wryness", whose seven letters just meet the minimum and
  // leave the stem "wry".
  std::string_view singular = word.ends_with("nesses") ? word.substr(0, word.size() - 2) : word;
  if (!singular.ends_with("ness") || singular.size() < 7) return std::nullopt;
  const std::string stem(singular.substr(0, singular.size() - 4));
  for (const std::string& adjective : {stem, stem.ends_with("i") ? stem.substr(0, stem.size() - 1) + "y" : std::string()})
    if (!adjective.empty())
      if (const auto lemma = FirstLemma(wordnet, adjective, PartOfSpeech::Adjective); lemma && *lemma == adjective)
        return WordMeaning{std::string(singular), PartOfSpeech::Noun, {"the quality of being " + adjective}, {}};
  return std::nullopt;
}

std::optional<WordMeaning> OneThat(const WordNet& wordnet, std::string_view word) {
  std::string_view singular = word.ends_with("ers") ? word.substr(0, word.size() - 1) : word;
  if (!singular.ends_with("er") || singular.size() < 5) return std::nullopt;
  const std::string stem(singular.substr(0, singular.size() - 2));
  // The first verb found wins, so "planer" is tried as "plane" before "plan". "planner" reaches
  // "plan" by dropping the doubled letter, and "carrier" reaches "carry" by turning "i" into "y".
  std::vector<std::string> verbs{stem + "e", stem};
  if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2]) verbs.push_back(stem.substr(0, stem.size() - 1));
  if (stem.ends_with("i")) verbs.push_back(stem.substr(0, stem.size() - 1) + "y");
  for (const std::string& verb : verbs)
    if (const auto lemma = FirstLemma(wordnet, verb, PartOfSpeech::Verb); lemma && *lemma == verb)
      return WordMeaning{std::string(singular), PartOfSpeech::Noun, {"one that " + ThirdPerson(verb)}, {}};
  return std::nullopt;
}

}  // namespace

std::optional<WordMeaning> DerivedMeaning(const WordNet& wordnet, std::string_view word) {
  // A rule that fits the spelling but finds no base returns nothing, so a word starting with "re"
  // can still be explained by its ending.
  for (auto* rule : {&Again, &InAWay, &QualityOf, &OneThat})
    if (std::optional<WordMeaning> meaning = rule(wordnet, word)) return meaning;
  return std::nullopt;
}

}  // namespace meanings
