#include "tools/meanings/synset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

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

// The next space-separated field of `rest`, which it is cut from; empty at the end.
std::string_view NextField(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  const std::size_t end = rest.find(' ', start);
  const std::string_view field = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return field;
}

long Number(std::string_view field, int base) {
  long value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value, base);
  return value;
}

}  // namespace

// Parsed by hand over views: the bake and levelgen read the synsets of every sense of some
// fifty thousand words, and a stream per line would be most of their time.
Synset ParseSynset(std::string_view line) {
  Synset synset;
  const std::size_t bar = line.find(" | ");
  if (bar == std::string_view::npos) return synset;
  std::string_view rest = line.substr(0, bar);
  NextField(rest);  // the offset
  synset.lex_file = static_cast<int>(Number(NextField(rest), 10));
  NextField(rest);  // the synset type
  const long word_count = Number(NextField(rest), 16);
  for (long i = 0; i < word_count; ++i) {
    std::string_view word = NextField(rest);
    if (NextField(rest).empty()) return {};
    // Adjectives may carry a syntactic marker: "main(a)", "galore(ip)".
    word = word.substr(0, word.find('('));
    synset.words.emplace_back(word);
  }
  const long pointer_count = Number(NextField(rest), 10);
  for (long i = 0; i < pointer_count; ++i) {
    const std::string_view symbol = NextField(rest), target = NextField(rest), pos = NextField(rest);
    if (NextField(rest).empty()) break;
    if (symbol == ";u" && pos == "n") synset.usage_domains.push_back(Number(target, 10));
  }
  std::string_view gloss = line.substr(bar + 3);
  while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) gloss.remove_suffix(1);
  synset.gloss = std::string(gloss);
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

const std::vector<std::string>& MarkSearchTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    char pointer[24];
    for (long domain : {kHurtfulDomains[0], kHurtfulDomains[1], kHurtfulDomains[2], kArchaismDomain}) {
      std::snprintf(pointer, sizeof pointer, ";u %08ld n", domain);
      out.emplace_back(pointer);
    }
    std::vector<std::string_view> marks(kHurtfulGlossMarks.begin(), kHurtfulGlossMarks.end());
    marks.push_back("(archaic");
    for (std::string_view mark : marks) {
      // The gloss is matched lower-cased; in the file a mark may open a sentence.
      out.emplace_back(mark);
      std::string capital(mark);
      const std::size_t letter = capital.find_first_not_of('(');
      capital[letter] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[letter])));
      out.push_back(std::move(capital));
    }
    return out;
  }();
  return texts;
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
