#pragma once
// One synset line of a WordNet data.<pos> file, and what it says of how its words are used:
//
//   synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id]... p_cnt [ptr]... | gloss
//
// The marks a word game cares about are WordNet's own: a usage-domain pointer (";u") to the
// synsets "ethnic slur", "obscenity" or "disparagement", or to "archaism"; and glosses that open
// with or say "(offensive ...)", "(vulgar ...)", "offensive term for", "obscene terms for",
// "derogatory term" and the like. A sense of a lemma is a proper noun when the synset spells that
// lemma with a capital ("Nut", the goddess, beside "nut").
#include <string>
#include <string_view>
#include <vector>

namespace meanings {

struct Synset {
  int lex_file = 0;                 // WordNet's lexicographer file (6 noun.artifact, 13 noun.food...)
  std::vector<std::string> words;   // as spelled in WordNet, underscores for spaces, markers cut
  std::vector<long> usage_domains;  // offsets of the noun synsets its ";u" pointers name
  std::string gloss;
};

// Parses one data line; an empty Synset (no words) when the line is not one.
Synset ParseSynset(std::string_view line);

// A sense no player should be shown: a slur, an obscenity, a disparaging or derogatory use.
bool IsHurtful(const Synset& synset);
// A sense WordNet files under archaism, or whose gloss says "(archaic)".
bool IsArchaic(const Synset& synset);
// Texts at least one of which a data line holds when IsHurtful or IsArchaic may be true of it:
// a quick search for them finds the few marked synsets among all.
const std::vector<std::string>& MarkSearchTexts();

// The synset spells `lemma` (lower case, WordNet's underscores) with a capital letter only.
bool IsProperNounOf(const Synset& synset, std::string_view lemma);

}  // namespace meanings
