#pragma once
// Which words the content may never use, and which only as bonus words. Three sources decide
// what is blocked, so that no one list's gaps reach a player:
//   - naughty-words (npm, CC-BY-4.0: data/naughty-words-en.json with its licence beside it), the
//     widely kept list of dirty, obscene and otherwise bad words; its phrases cannot be swiped
//     and are passed over; its entries whose everyday sense is innocent (butt, escort, snatch)
//     are kept by data/kept_words.txt, each with the reason;
//   - WordNet's own marks: a word all of whose senses are a slur, an obscenity or disparaging
//     (synset.h) is blocked; one with an innocent sense beside them stays, and the meaning card
//     never shows the hurtful sense;
//   - our own list (data/excluded_words.txt) for what both miss, and for words whose innocent
//     sense is rare beside their use as a slur ("sheeny", "pouf").
// A listed word blocks its plural and third-person forms too ("mick", "micks").
// Archaic words (data/archaic_words.txt, and words WordNet files only under archaism), the
// unfit answers (data/unfit_answers.txt) and words no meaning card can explain ("chowed") stay
// bonus words; of those last, the ones of SCOWL's two rarest lists are left out altogether.
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include "tools/levelgen/word_pool.h"
#include "tools/meanings/card_meanings.h"
#include "tools/meanings/wordnet.h"

namespace levelgen {

struct JudgeFiles {
  std::filesystem::path naughty_words;  // the npm package's en.json
  std::filesystem::path own_blocked;
  std::filesystem::path kept;
  std::filesystem::path archaic;
  std::filesystem::path unfit;
  std::filesystem::path wordnet_dir;
  std::filesystem::path own_senses;  // the meanings tool's own senses of the words WordNet lacks
};

class WordJudge {
 public:
  // From plain lists, with WordNet's marks when `wordnet` is given and the meaning cards when
  // `cards` is (both must outlive the judge).
  WordJudge(std::set<std::string> listed_blocked, std::set<std::string> kept, std::set<std::string> bonus_only,
            const meanings::WordNet* wordnet, const meanings::CardMeanings* cards = nullptr);

  // Reads every file; throws std::runtime_error naming the one that cannot be read.
  static WordJudge load(const JudgeFiles& files, const meanings::WordNet& wordnet,
                        const meanings::CardMeanings* cards = nullptr);

  // Why `word` may appear nowhere in the content ("naughty-words", ...); empty when it may.
  std::string why_blocked(const std::string& word) const;
  // An archaic or otherwise unfit answer: a bonus word only.
  bool is_bonus_only(const std::string& word) const;
  // A meaning card can show what the word means (always, without cards to ask).
  bool is_explained(const std::string& word) const;

 private:
  std::set<std::string> listed_;  // with the sources named in why_blocked
  std::set<std::string> naughty_;
  std::set<std::string> kept_;
  std::set<std::string> bonus_only_;
  const meanings::WordNet* wordnet_;
  const meanings::CardMeanings* cards_;
  // The verdicts by word: a content set asks about the same few thousand words again and again.
  // Each part is worked out when first asked for: most words need only the cheap ones.
  struct Marks {
    bool senses_read = false;  // hurtful and archaic are known
    bool hurtful = false;
    bool archaic = false;
    bool explained_known = false;
    bool explained = true;
    bool source_known = false;
    std::string blocked_by;
  };
  Marks& marks_of(const std::string& word) const;
  Marks& senses_of(const std::string& word) const;
  mutable std::unordered_map<std::string, Marks> marks_;
};

// Adds every lexicon word the judge blocks to `sources.excluded` and every bonus-only one to
// `sources.unfit_answers`.
void judge_sources(WordSources& sources, const WordJudge& judge);

// naughty-words' entries that are one word of the letters a to z.
std::set<std::string> read_naughty_words(const std::filesystem::path& json_file);

}  // namespace levelgen
