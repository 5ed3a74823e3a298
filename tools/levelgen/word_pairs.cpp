#include "tools/levelgen/word_pairs.h"

namespace levelgen {
namespace {

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// A hissing end takes "-es" and never a bare "-s": "asses" is a form of "ass", "assess" none of "asses".
bool hisses(const std::string& stem) {
  return stem.ends_with("s") || stem.ends_with("x") || stem.ends_with("z") || stem.ends_with("ch") ||
         stem.ends_with("sh");
}
// "-es" after the endings that take it ("potatoes"), and only there: "spices" is no form of "spic".
bool takes_es(const std::string& stem) { return hisses(stem) || stem.ends_with("o"); }

}  // namespace

std::vector<std::string> paired_forms(const std::string& word) {
  std::vector<std::string> forms;
  if (!hisses(word)) forms.push_back(word + "s");
  if (takes_es(word)) forms.push_back(word + "es");
  if (word.size() >= 2 && word.back() == 'y' && !is_vowel(word[word.size() - 2]))
    forms.push_back(word.substr(0, word.size() - 1) + "ies");
  if (word.size() >= 2 && word.back() == 's' && !hisses(word.substr(0, word.size() - 1)))
    forms.push_back(word.substr(0, word.size() - 1));
  if (word.size() >= 4 && word.ends_with("es") && takes_es(word.substr(0, word.size() - 2)))
    forms.push_back(word.substr(0, word.size() - 2));
  if (word.size() >= 4 && word.ends_with("ies")) forms.push_back(word.substr(0, word.size() - 3) + "y");
  return forms;
}

}  // namespace levelgen
