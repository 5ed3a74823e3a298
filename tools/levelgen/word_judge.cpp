/*
 * Sorts words into blocked, bonus-only and unrestricted, from word lists, WordNet's senses and the
 * meaning cards. The public questions are const yet store what they learn in marks_, so a stored
 * verdict is not worked out again, and load fills every list before the first question.
 * judge_sources puts the lexicon through these questions and fills the sets that AnswerPool and
 * build_dictionary filter by, so it has to run before either.
 */
#include "tools/levelgen/word_judge.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/letters.h"
#include "tools/levelgen/word_lists.h"
#include "tools/levelgen/word_pairs.h"

namespace levelgen {
namespace {

// The forms a listed word takes as a plural or a verb's third person.
std::vector<std::string> bases_of(const std::string& word) {
  // "cities" gives "cities", "citie" and "city": the size test drops the longer "citieses" that
  // paired_forms also offers, and a non-word such as "citie" is just one more look-up.
  std::vector<std::string> bases{word};
  for (const std::string& form : paired_forms(word))
    if (form.size() < word.size()) bases.push_back(form);
  return bases;
}

// Works in one direction: a listed "mick" catches "micks", but a listed "micks" leaves "mick"
// alone.
bool holds_form_of(const std::set<std::string>& list, const std::string& word) {
  const std::vector<std::string> bases = bases_of(word);
  return std::any_of(bases.begin(), bases.end(), [&](const std::string& b) { return list.count(b) > 0; });
}

bool every_sense(const std::vector<meanings::Synset>& senses, bool (*mark)(const meanings::Synset&)) {
  // all_of is true for an empty range, so without the first test a word with no senses would count
  // as both hurtful and archaic.
  return !senses.empty() && std::all_of(senses.begin(), senses.end(), mark);
}

}  // namespace

WordJudge::WordJudge(std::set<std::string> listed_blocked, std::set<std::string> kept,
                     std::set<std::string> bonus_only, const meanings::WordNet* wordnet,
                     const meanings::CardMeanings* cards)
    : listed_(std::move(listed_blocked)),
      kept_(std::move(kept)),
      bonus_only_(std::move(bonus_only)),
      wordnet_(wordnet),
      cards_(cards) {}

WordJudge WordJudge::load(const JudgeFiles& files, const meanings::WordNet& wordnet,
                          const meanings::CardMeanings* cards) {
  std::set<std::string> bonus_only = read_word_list(files.archaic);
  bonus_only.merge(read_word_list(files.unfit));
  WordJudge judge(read_word_list(files.own_blocked), read_word_list(files.kept), std::move(bonus_only), &wordnet, cards);
  judge.naughty_ = read_naughty_words(files.naughty_words);
  return judge;
}

std::string WordJudge::why_blocked(const std::string& word) const {
  // The reference stays good while senses_of looks the same word up again, since an unordered_map
  // does not move its elements.
  Marks& marks = marks_of(word);
  if (!marks.source_known) {
    marks.source_known = true;
    // The order settles conflicts: our own list beats the kept one, and a kept word skips both
    // naughty-words and WordNet's marks.
    if (holds_form_of(listed_, word))
      marks.blocked_by = "our block list";
    else if (holds_form_of(kept_, word))
      marks.blocked_by.clear();
    else if (holds_form_of(naughty_, word))
      marks.blocked_by = "naughty-words";
    else if (senses_of(word).hurtful)
      marks.blocked_by = "WordNet: hurtful in every sense";
  }
  return marks.blocked_by;
}

WordJudge::Marks& WordJudge::marks_of(const std::string& word) const { return marks_[word]; }

WordJudge::Marks& WordJudge::senses_of(const std::string& word) const {
  Marks& marks = marks_of(word);
  if (!marks.senses_read && wordnet_ != nullptr && wordnet_->MayBeMarked(word)) {
    const std::vector<meanings::Synset> senses = wordnet_->CommonSenses(word);
    marks.hurtful = every_sense(senses, meanings::IsHurtful);
    marks.archaic = every_sense(senses, meanings::IsArchaic);
  }
  marks.senses_read = true;
  return marks;
}

bool WordJudge::is_bonus_only(const std::string& word) const {
  if (bonus_only_.count(word)) return true;
  return senses_of(word).archaic || !is_explained(word);
}

bool WordJudge::is_explained(const std::string& word) const {
  Marks& marks = marks_of(word);
  if (!marks.explained_known && cards_ != nullptr) marks.explained = cards_->Explains(word);
  marks.explained_known = true;
  return marks.explained;
}

void judge_sources(WordSources& sources, const WordJudge& judge) {
  for (const LexiconWord& w : sources.lexicon.words()) {
    if (w.text.size() > kDictionaryMaxLength) continue;
    if (!judge.why_blocked(w.text).empty()) {
      sources.excluded.insert(w.text);
      continue;
    }
    if (judge.is_bonus_only(w.text)) sources.unfit_answers.insert(w.text);
    // A commoner word without a meaning goes into unfit_answers alone and so stays in the
    // dictionary; a rare one goes into both sets and drops out of it.
    if (w.list_size >= kUnexplainedDroppedFromListSize && !judge.is_explained(w.text)) sources.unexplained.insert(w.text);
  }
}

std::set<std::string> read_naughty_words(const std::filesystem::path& json_file) {
  std::ifstream in(json_file, std::ios::binary);
  if (!in) throw std::runtime_error(json_file.string() + ": cannot be read");
  // With exceptions turned off a syntax error yields a discarded value, which is no array, so
  // broken JSON ends in the second throw as well.
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) throw std::runtime_error(json_file.string() + ": is not naughty-words' list (a JSON array)");
  std::set<std::string> words;
  for (const nlohmann::json& entry : list)
    if (entry.is_string() && is_plain_word(entry.get<std::string>())) words.insert(entry.get<std::string>());
  return words;
}

}  // namespace levelgen
