#pragma once
// WordNet: the parts of Princeton WordNet 3.0's database files (Debian's wordnet-base, under
// /usr/share/wordnet) that the meanings baker needs, read by hand.
//
// Debian has no well-kept C++ WordNet library (only the C library of the `wordnet` command, which
// prints rather than returns), so this reads the plain-text files itself, as far as needed:
//   index.<pos>   lemma -> its synsets, most frequent sense first, and the tagged-sense count;
//   data.<pos>    the synset at a byte offset, of which only the gloss is kept;
//   <pos>.exc     irregular inflected forms -> their lemmas ("geese goose", "saw see").
// Inflected forms are reduced to lemmas as WordNet's own `morphy` does: the exception list first,
// then the word itself if it is a lemma, then the suffix rules of its part of speech (which, unlike
// morphy's, never reduce a word to a noun or adjective of fewer than three letters: those are
// abbreviations).
//
//   WordNet wordnet;
//   std::string error;
//   if (!wordnet.Load("/usr/share/wordnet", error)) { ... }
//   std::optional<WordMeaning> m = wordnet.Meaning("lasses", 2);  // lemma "lass", noun, 2 senses
//
// Load reads about 28 MB and keeps the data files in memory; lookups are then map reads.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/meanings/synset.h"

namespace meanings {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<PartOfSpeech, 4> kPartsOfSpeech = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                               PartOfSpeech::Adjective, PartOfSpeech::Adverb};
// "noun", "verb", "adjective", "adverb": what the meaning card shows.
std::string_view Name(PartOfSpeech pos);

struct WordMeaning {
  std::string lemma;
  PartOfSpeech pos = PartOfSpeech::Noun;
  std::vector<std::string> senses;  // short glosses, most frequent sense first
  // Shown instead of Name(pos) when set: our own senses of the words WordNet lacks name parts of
  // speech it has none of ("conjunction", "preposition", "pronoun", "interjection").
  std::string pos_name;
};

class WordNet {
 public:
  // Reads index.*, data.* and *.exc from `dir`. False with `error` set when a file is missing or
  // cannot be read.
  bool Load(const std::filesystem::path& dir, std::string& error);

  // The lemmas `word` (lower case) can be a form of in `pos`, most direct first, each once: the
  // exception list's, the word itself, then those the suffix rules give. Only lemmas of the index.
  std::vector<std::string> Lemmas(std::string_view word, PartOfSpeech pos) const;

  // The meaning of `word` with at most `max_senses` senses: among every part of speech and lemma
  // the word can stand for, the one used most in WordNet's tagged texts (the word itself before a
  // lemma of the same count, nouns before verbs before adjectives before adverbs). nullopt when
  // the word is no form of any lemma. Hurtful senses and proper nouns are never shown (a reading
  // left with none is passed over); the senses come in WordNet's order of frequency, and those
  // no tagged text ranks come concrete things first (the drinking vessel before "mugful").
  std::optional<WordMeaning> Meaning(std::string_view word, int max_senses) const;

  // Every sense of every part of speech and lemma `word` can stand for, proper nouns left out
  // (but not a slur spelled with a capital);
  // empty when WordNet does not know the word. What a judge of the word (hurtful? archaic?) reads.
  std::vector<Synset> CommonSenses(std::string_view word) const;

  // Meaning(word, 1) has a value: read only as far as the first sense a card could show.
  bool HasMeaning(std::string_view word) const;

  // Whether some sense of some lemma `word` can stand for is hurtful or archaic (synset.h): when
  // not, no judge of the word need read its senses. Answered from the marked synsets Load found.
  bool MayBeMarked(std::string_view word) const;

  // The gloss cut to its definition: no examples, no second clause, at most `max_chars` bytes
  // (cut at a word boundary with "..."). Exposed for its tests.
  static std::string ShortSense(std::string_view gloss, std::size_t max_chars);

 private:
  struct Entry {
    int tagged_senses = 0;
    std::vector<long> offsets;
  };
  struct Part {
    std::unordered_map<std::string, Entry> index;
    std::unordered_map<std::string, std::vector<std::string>> exceptions;
    std::string data;  // data.<pos>, whole: a synset's offset is its byte position
  };
  const Part& part(PartOfSpeech pos) const { return parts_[static_cast<std::size_t>(pos)]; }
  Synset SynsetAt(PartOfSpeech pos, long offset) const;
  // The senses of one reading a card may show, in the order it shows them.
  std::vector<Synset> ShowableSenses(PartOfSpeech pos, const std::string& lemma, const Entry& entry) const;

  std::array<Part, 4> parts_;
  std::unordered_set<std::string> marked_lemmas_;  // lower case, underscores for spaces
};

}  // namespace meanings
