/*
 * Judges the regular levels as a set and appends what it finds to the caller's fault list. Both
 * checks start from the raw lines, which parse_levels turns into records paired with their line
 * numbers. One check counts how often each answer is used and looks for singular and plural forms
 * split between board and bonus words; the other compares the rarity of neighbouring bands of
 * chapters.
 */
#include "tools/levelgen/check_fairness.h"

#include <map>
#include <set>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/difficulty_table.h"
#include "tools/levelgen/letters.h"
#include "tools/levelgen/word_pairs.h"

namespace levelgen {
namespace {

// The well-formed records; the record checks report the others.
std::vector<std::pair<LevelRecord, int>> parse_levels(const std::vector<NumberedLine>& lines) {
  // Skips lines without exactly three fields or a readable id, so a broken record raises no second
  // fault here and does not count in the number of levels behind the 1 % share.
  std::vector<std::pair<LevelRecord, int>> levels;
  for (const NumberedLine& line : lines) {
    const auto fields = split(line.text, '\t');
    if (fields.size() != 3) continue;
    const auto id = parse_level_id(fields[0]);
    if (!id) continue;
    LevelRecord record;
    record.id = *id;
    for (std::string_view l : split(fields[1], ';')) record.letters += std::string(l);
    for (std::string_view a : split(fields[2], ';')) record.answers.emplace_back(a);
    levels.emplace_back(std::move(record), line.number);
  }
  return levels;
}

// A list size of 0 is refused along with sizes above the limit, so a word needs a positive size
// that is small enough.
bool could_be_answer(const std::string& word, const Lexicon& lexicon, const WordJudge& judge) {
  const int size = lexicon.list_size(word);
  return size > 0 && size <= kAnswerMaxListSize && word.size() >= kRegularMinAnswerLength &&
         judge.why_blocked(word).empty() && !judge.is_bonus_only(word);
}

}  // namespace

void check_fair_answers(const std::string& file, const std::vector<NumberedLine>& lines, const Lexicon& lexicon,
                        const WordJudge& judge, std::vector<Fault>& faults) {
  const std::vector<std::pair<LevelRecord, int>> levels = parse_levels(lines);
  const int max_uses = max_answer_uses(levels.size());
  std::map<std::string, int> uses;
  for (const auto& [level, line] : levels) {
    const std::set<std::string> answers(level.answers.begin(), level.answers.end());
    const LetterCounts available = counts_of(level.letters);
    for (const std::string& answer : level.answers) {
      // Equality reports a word once, at the use that passes the limit: with max_uses 2, the third
      // use is a fault and the fourth adds none.
      if (++uses[answer] == max_uses + 1)
        faults.push_back({file, line, "answer \"" + answer + "\" is on more than " + std::to_string(max_uses) +
                                          " boards (1 % of the " + std::to_string(levels.size()) +
                                          " levels): leave it a bonus word here"});
      for (const std::string& form : paired_forms(answer)) {
        // A form needs no fault if it is already an answer, if the wheel lacks its letters, or if
        // it could not stand on a board anyway.
        if (answers.count(form) || !can_spell(form, available) || !could_be_answer(form, lexicon, judge)) continue;
        faults.push_back({file, line, "answer \"" + answer + "\" is on the board but \"" + form +
                                          "\" only a bonus word: a singular and its plural are answers together"});
      }
    }
  }
}

void check_difficulty_grows(const std::string& file, const std::vector<NumberedLine>& lines, const Lexicon& lexicon,
                            std::vector<Fault>& faults) {
  const std::vector<DifficultyBand> bands = difficulty_by_band(parse_levels(lines), lexicon);
  // Starts at the second band, since each is compared with the one before; the small margin keeps
  // rounding in the last digits from passing for a fall.
  for (std::size_t i = 1; i < bands.size(); ++i)
    if (bands[i].rarity + 1e-9 < bands[i - 1].rarity) {
      char numbers[96];
      std::snprintf(numbers, sizeof numbers, "%.3f after %.3f", bands[i].rarity, bands[i - 1].rarity);
      faults.push_back({file, bands[i].first_line,
                        "the words of chapters " + std::to_string(bands[i].first_chapter) + "-" +
                            std::to_string(bands[i].last_chapter) + " are easier than those before them (rarity " +
                            numbers + ")"});
    }
}

}  // namespace levelgen
