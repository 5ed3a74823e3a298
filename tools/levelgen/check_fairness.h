#pragma once
// Checks of the regular levels as a whole, which no single record shows:
//   - no word is an answer in more than 1 % of the levels (max_answer_uses), reported at the
//     level that takes it past its share;
//   - a singular and its plural (word_pairs.h) that a wheel both spells and that could both be
//     answers (common words of the answer lists that the judge lets on a board) are both answers
//     or both bonus words;
//   - the words get no easier: the rarity of the answers (difficulty_table.h) does not fall from
//     one hundred chapters to the next.
#include <string>
#include <vector>

#include "tools/levelgen/check_records.h"
#include "tools/levelgen/word_judge.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

// The answers' uses and pairs.
void check_fair_answers(const std::string& file, const std::vector<NumberedLine>& lines, const Lexicon& lexicon,
                        const WordJudge& judge, std::vector<Fault>& faults);
// The rarity per hundred chapters.
void check_difficulty_grows(const std::string& file, const std::vector<NumberedLine>& lines, const Lexicon& lexicon,
                            std::vector<Fault>& faults);

}  // namespace levelgen
