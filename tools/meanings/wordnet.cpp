#include "tools/meanings/wordnet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace meanings {
namespace {

constexpr std::size_t kShortestRuleLemma = 3;
constexpr std::size_t kShortestRuleVerb = 2;
// Indexed by the PartOfSpeech value, so the order must match the enum's.
constexpr std::array<std::string_view, 4> kFileSuffix = {"noun", "verb", "adj", "adv"};

struct SuffixRule {
  std::string_view ending;
  std::string_view replacement;
};

// WordNet's detachment rules (morphy(7WN)), in its order.
const std::vector<SuffixRule>& RulesOf(PartOfSpeech pos) {
  static const std::vector<SuffixRule> noun = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                               {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
  static const std::vector<SuffixRule> verb = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                               {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
  // Beyond morphy: "-ier"/"-iest" of the adjectives in -y that the exception list lacks ("grimier").
  static const std::vector<SuffixRule> adjective = {{"er", ""},   {"est", ""},   {"er", "e"},
                                                    {"est", "e"}, {"ier", "y"}, {"iest", "y"}};
  static const std::vector<SuffixRule> none;
  switch (pos) {
    case PartOfSpeech::Noun: return noun;
    case PartOfSpeech::Verb: return verb;
    case PartOfSpeech::Adjective: return adjective;
    case PartOfSpeech::Adverb: return none;
  }
  return none;
}

bool ReadFile(const std::filesystem::path& path, std::string& out, std::string& error) {
  // Binary mode leaves the bytes as they are on disk, which matters because synset offsets are
  // byte positions in the data files.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string() + " (is Debian's wordnet-base installed?)";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = std::move(buffer).str();
  return true;
}

// Calls `line_fn` for every line that is not part of the licence header (which starts with spaces).
template <class Fn>
void ForEachLine(std::string_view text, Fn&& line_fn) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When the last line has no line end, `end` is npos: the line takes all that remains and the
    // emptied text stops the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ' ') continue;
    line_fn(line);
  }
}

constexpr int kArtifactFile = 6;  // noun.artifact: things people make, the sense a player thinks of first

// WordNet's noun files of things one can see and hold: artifact, animal, body, food, object,
// plant, substance.
bool IsConcreteNounFile(int lex_file) {
  return lex_file == 5 || lex_file == 6 || lex_file == 8 || lex_file == 13 || lex_file == 17 || lex_file == 20 ||
         lex_file == 27;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

std::string_view Name(PartOfSpeech pos) {
  switch (pos) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adjective";
    case PartOfSpeech::Adverb: return "adverb";
  }
  return "noun";
}

bool WordNet::Load(const std::filesystem::path& dir, std::string& error) {
  for (PartOfSpeech pos : kPartsOfSpeech) {
    Part& p = parts_[static_cast<std::size_t>(pos)];
    const std::string_view suffix = kFileSuffix[static_cast<std::size_t>(pos)];
    std::string index_text, exc_text;
    if (!ReadFile(dir / ("index." + std::string(suffix)), index_text, error)) return false;
    if (!ReadFile(dir / ("data." + std::string(suffix)), p.data, error)) return false;
    if (!ReadFile(dir / (std::string(suffix) + ".exc"), exc_text, error)) return false;

    // lemma pos synset_cnt p_cnt [ptr_symbol]{p_cnt} sense_cnt tagsense_cnt synset_offset{synset_cnt}
    ForEachLine(index_text, [&](std::string_view line) {
      std::istringstream fields{std::string(line)};
      std::string lemma, pos_letter, skip;
      int synset_count = 0, pointer_count = 0, sense_count = 0;
      Entry entry;
      if (!(fields >> lemma >> pos_letter >> synset_count >> pointer_count)) return;
      for (int i = 0; i < pointer_count; ++i) fields >> skip;
      if (!(fields >> sense_count >> entry.tagged_senses)) return;
      long offset = 0;
      for (int i = 0; i < synset_count && fields >> offset; ++i) entry.offsets.push_back(offset);
      p.index.emplace(std::move(lemma), std::move(entry));
    });
    ForEachLine(exc_text, [&](std::string_view line) {
      std::istringstream fields{std::string(line)};
      std::string inflected, lemma;
      if (!(fields >> inflected)) return;
      auto& lemmas = p.exceptions[inflected];
      while (fields >> lemma) lemmas.push_back(lemma);
    });
  }
  // The marked synsets, found by searching the files for their marks rather than parsing all.
  for (const Part& p : parts_)
    for (const std::string& text : MarkSearchTexts())
      for (std::size_t at = p.data.find(text); at != std::string::npos; at = p.data.find(text, at + 1)) {
        const std::size_t start = p.data.rfind('\n', at) + 1;  // npos + 1 == 0: the first line
        const std::size_t end = std::min(p.data.find('\n', at), p.data.size());
        const Synset synset = ParseSynset(std::string_view(p.data).substr(start, end - start));
        if (!IsHurtful(synset) && !IsArchaic(synset)) continue;
        for (const std::string& w : synset.words) {
          std::string lower(w);
          std::transform(lower.begin(), lower.end(), lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
          marked_lemmas_.insert(std::move(lower));
        }
      }
  return true;
}

bool WordNet::HasMeaning(std::string_view word) const {
  for (PartOfSpeech pos : kPartsOfSpeech)
    for (const std::string& lemma : Lemmas(word, pos))
      for (long offset : part(pos).index.at(lemma).offsets) {
        const Synset synset = SynsetAt(pos, offset);
        if (!synset.words.empty() && !IsHurtful(synset) && !IsProperNounOf(synset, lemma) &&
            !ShortSense(synset.gloss, 90).empty())
          return true;
      }
  return false;
}

bool WordNet::MayBeMarked(std::string_view word) const {
  for (PartOfSpeech pos : kPartsOfSpeech)
    for (const std::string& lemma : Lemmas(word, pos))
      if (marked_lemmas_.contains(lemma)) return true;
  return false;
}

std::vector<std::string> WordNet::Lemmas(std::string_view word, PartOfSpeech pos) const {
  const Part& p = part(pos);
  std::vector<std::string> found;
  const auto add = [&](std::string lemma) {
    if (p.index.contains(lemma) && std::find(found.begin(), found.end(), lemma) == found.end())
      found.push_back(std::move(lemma));
  };
  const std::string w(word);
  if (auto exc = p.exceptions.find(w); exc != p.exceptions.end())
    for (const std::string& lemma : exc->second) add(lemma);
  add(w);
  for (const SuffixRule& rule : RulesOf(pos)) {
    if (!EndsWith(w, rule.ending)) continue;
    std::string lemma = w.substr(0, w.size() - rule.ending.size()) + std::string(rule.replacement);
    // WordNet's nouns and adjectives of one or two letters are abbreviations and symbols ("it" is
    // information technology): "its" reduced to one would tell the player nonsense. Verbs of two
    // letters are real ("doing" is a form of "do").
    const std::size_t shortest = pos == PartOfSpeech::Verb ? kShortestRuleVerb : kShortestRuleLemma;
    // A consonant doubled before the ending ("blogged", "gabbing", "badder") is one in the lemma;
    // morphy leaves those to the exception list, which lacks the newer words.
    const bool doubled = rule.replacement.empty() && lemma.size() >= 3 && lemma.back() == lemma[lemma.size() - 2] &&
                         std::string_view("aeiou").find(lemma.back()) == std::string_view::npos;
    std::string undoubled = doubled ? lemma.substr(0, lemma.size() - 1) : std::string();
    if (lemma.size() >= shortest) add(std::move(lemma));
    if (doubled && undoubled.size() >= shortest) add(std::move(undoubled));
  }
  return found;
}

std::optional<WordMeaning> WordNet::Meaning(std::string_view word, int max_senses) const {
  struct Choice {
    PartOfSpeech pos;
    const std::string* lemma;
    const Entry* entry;
  };
  std::vector<Choice> choices;
  for (PartOfSpeech pos : kPartsOfSpeech)
    for (const std::string& lemma : Lemmas(word, pos)) {
      const auto at = part(pos).index.find(lemma);
      choices.push_back({pos, &at->first, &at->second});
    }
  // Most used first; at the same use the word as it stands beats a lemma it was reduced to. Only
  // the readings down to the first with a sense to show are read from the data files.
  std::stable_sort(choices.begin(), choices.end(), [&](const Choice& a, const Choice& b) {
    if (a.entry->tagged_senses != b.entry->tagged_senses) return a.entry->tagged_senses > b.entry->tagged_senses;
    return (*a.lemma == word) > (*b.lemma == word);
  });
  for (const Choice& choice : choices) {
    const std::vector<Synset> senses = ShowableSenses(choice.pos, *choice.lemma, *choice.entry);
    if (senses.empty()) continue;
    WordMeaning meaning{*choice.lemma, choice.pos, {}, {}};
    for (const Synset& synset : senses) {
      if (static_cast<int>(meaning.senses.size()) >= max_senses) break;
      std::string sense = ShortSense(synset.gloss, 90);
      if (!sense.empty() &&
          std::find(meaning.senses.begin(), meaning.senses.end(), sense) == meaning.senses.end())
        meaning.senses.push_back(std::move(sense));
    }
    if (meaning.senses.empty()) return std::nullopt;
    return meaning;
  }
  return std::nullopt;
}

std::vector<Synset> WordNet::ShowableSenses(PartOfSpeech pos, const std::string& lemma, const Entry& entry) const {
  struct Ranked {
    bool tagged;
    int abstract;
    std::size_t synonyms;
    std::size_t order;
    Synset synset;
  };
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < entry.offsets.size(); ++i) {
    Synset synset = SynsetAt(pos, entry.offsets[i]);
    if (synset.words.empty() || IsHurtful(synset) || IsProperNounOf(synset, lemma)) continue;
    const bool tagged = static_cast<int>(i) < entry.tagged_senses;
    const int abstract = pos != PartOfSpeech::Noun ? 2 : synset.lex_file == kArtifactFile ? 0
                         : IsConcreteNounFile(synset.lex_file)                         ? 1
                                                                                       : 2;
    ranked.push_back({tagged, abstract, synset.words.size(), i, std::move(synset)});
  }
  // The tagged senses lead in WordNet's order; the order of the others says nothing of use, so
  // a made thing, then another thing one can hold, and a synset the lemma names nearly alone,
  // come first ("mixer": the appliance before the party).
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.tagged != b.tagged) return a.tagged;
    if (a.tagged) return a.order < b.order;
    if (a.abstract != b.abstract) return a.abstract < b.abstract;
    return a.synonyms < b.synonyms;
  });
  std::vector<Synset> out;
  for (Ranked& r : ranked) out.push_back(std::move(r.synset));
  return out;
}

std::vector<Synset> WordNet::CommonSenses(std::string_view word) const {
  std::vector<Synset> out;
  for (PartOfSpeech pos : kPartsOfSpeech)
    for (const std::string& lemma : Lemmas(word, pos))
      for (long offset : part(pos).index.at(lemma).offsets) {
        Synset synset = SynsetAt(pos, offset);
        // Slurs are often spelled with a capital ("Mick", "Kraut"): they count, as the use they are.
        if (!synset.words.empty() && (IsHurtful(synset) || !IsProperNounOf(synset, lemma)))
          out.push_back(std::move(synset));
      }
  return out;
}

Synset WordNet::SynsetAt(PartOfSpeech pos, long offset) const {
  const std::string& data = part(pos).data;
  if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) return {};
  const std::size_t line_end = std::min(data.find('\n', static_cast<std::size_t>(offset)), data.size());
  return ParseSynset(std::string_view(data.data() + offset, line_end - static_cast<std::size_t>(offset)));
}

std::string WordNet::ShortSense(std::string_view gloss, std::size_t max_chars) {
  // The definition comes first; examples ("...") and further clauses follow a semicolon.
  std::string_view sense = gloss.substr(0, gloss.find(';'));
  while (!sense.empty() && (sense.back() == ' ' || sense.back() == '\t')) sense.remove_suffix(1);
  while (!sense.empty() && sense.front() == ' ') sense.remove_prefix(1);
  // Some glosses open with a usage note in parentheses: it is kept, it says how the word is used.
  if (sense.size() <= max_chars) return std::string(sense);
  // The three dots count towards the limit, so `max_chars` must be at least 3. The cut then goes
  // back to the last space: with a limit of 12, "small domestic cat" is first cut to "small dom"
  // and ends as "small...". A text without a space is cut inside the word.
  std::string_view cut = sense.substr(0, max_chars - 3);
  if (const std::size_t space = cut.rfind(' '); space != std::string_view::npos && space > 0)
    cut = cut.substr(0, space);
  while (!cut.empty() && (cut.back() == ',' || cut.back() == ' ')) cut.remove_suffix(1);
  return std::string(cut) + "...";
}

}  // namespace meanings
