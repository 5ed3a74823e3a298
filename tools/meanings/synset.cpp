#include "tools/meanings/synset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace meanings {
namespace {

// The usage-domain synsets of WordNet 3.0's data.noun that mark a hurtful use.
constexpr std::array<long, 3> kHurtfulDomains = {
    6718862,  // ethnic slur
    7124340,  // obscenity, vulgarism, dirty word
    6717170,  // disparagement, derogation
};
constexpr long kArchaismDomain = 7073447;

// Gloss wording WordNet uses for the same marks where it has no domain pointer. Matched on the
// lower-cased gloss; "offensive" alone is not enough ("the offensive team", "an offensive").
constexpr std::array<std::string_view, 15> kHurtfulGlossMarks = {
    "(offensive", "(ethnic slur",    "(vulgar",         "(obscene",        "(derogatory",
    "(disparaging", "offensive term", "offensive name",  "offensive and derogatory", "obscene term",
    "obscene word", "vulgar term",    "vulgar slang",    "derogatory term", "disparaging term",
};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

Synset ParseSynset(std::string_view line) {
  Synset synset;
  const std::size_t bar = line.find(" | ");
  if (bar == std::string_view::npos) return synset;
  std::istringstream fields{std::string(line.substr(0, bar))};
  std::string offset, type, count_hex;
  if (!(fields >> offset >> synset.lex_file >> type >> count_hex)) return synset;
  const long word_count = std::strtol(count_hex.c_str(), nullptr, 16);
  for (long i = 0; i < word_count; ++i) {
    std::string word, lex_id;
    if (!(fields >> word >> lex_id)) return {};
    // Adjectives may carry a syntactic marker: "main(a)", "galore(ip)".
    if (const std::size_t paren = word.find('('); paren != std::string::npos) word.erase(paren);
    synset.words.push_back(std::move(word));
  }
  int pointer_count = 0;
  fields >> pointer_count;
  for (int i = 0; i < pointer_count; ++i) {
    std::string symbol, target, pos, source_target;
    if (!(fields >> symbol >> target >> pos >> source_target)) break;
    if (symbol == ";u" && pos == "n") synset.usage_domains.push_back(std::atol(target.c_str()));
  }
  synset.gloss = std::string(line.substr(bar + 3));
  while (!synset.gloss.empty() && (synset.gloss.back() == ' ' || synset.gloss.back() == '\r')) synset.gloss.pop_back();
  return synset;
}

bool IsHurtful(const Synset& synset) {
  for (long domain : synset.usage_domains)
    if (std::find(kHurtfulDomains.begin(), kHurtfulDomains.end(), domain) != kHurtfulDomains.end()) return true;
  // Only the definition, not the examples after it, says how the word is used.
  const std::string definition = Lower(std::string_view(synset.gloss).substr(0, synset.gloss.find(';')));
  return std::any_of(kHurtfulGlossMarks.begin(), kHurtfulGlossMarks.end(),
                     [&](std::string_view mark) { return definition.find(mark) != std::string::npos; });
}

bool IsArchaic(const Synset& synset) {
  if (std::find(synset.usage_domains.begin(), synset.usage_domains.end(), kArchaismDomain) != synset.usage_domains.end())
    return true;
  return Lower(synset.gloss).rfind("(archaic", 0) == 0;
}

bool IsProperNounOf(const Synset& synset, std::string_view lemma) {
  bool capitalised = false;
  for (const std::string& word : synset.words) {
    if (Lower(word) != lemma) continue;
    if (word == lemma) return false;
    capitalised = true;
  }
  return capitalised;
}

}  // namespace meanings
