#pragma once
// The validator of a data folder (the four files of content_set.h). It reads what is on disk,
// not what the generator meant to write, and reports every fault it finds rather than stopping
// at the first:
//   - every record well formed: three tab-separated fields, a well-formed unique id, one lower-
//     case letter per wheel item, lower-case answers;
//   - every answer spellable from its wheel's letters (as a multiset), long enough, not on the
//     exclusion list, listed once, in board order; at least one answer uses every letter;
//   - regular levels: 3 to 16 answers (2 allowed in chapter 1), no two with the same letters,
//     ids matching the chapter sizes of chapters.txt exactly;
//   - daily puzzles: ids 4_1..4_851, 5_1..5_774, 6_1..6_470 all present, wheels of 4, 5 and 6
//     letters, and answers worth at least the highest target score of their group;
//   - the dictionary: one word of 2 to 8 letters a-z per line, each once, none excluded;
//   - no word anywhere that the block list takes out (word_judge.h), no archaic or unfit answer;
//   - fair regular levels as a whole (check_fairness.h): no word on too many boards, no singular
//     without its plural, words that get no easier.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/word_judge.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

struct Fault {
  std::string file;  // the path as the folder was given, joined with the file name
  int line = 0;      // 1-based; 0 for a fault of the file as a whole (a file that cannot be read)
  std::string message;
};

// "FILE:LINE: message", or "FILE: message" for line 0.
std::string format_fault(const Fault& fault);

// `lexicon` (SCOWL, as `levelgen generate` reads it) rates the words for the checks of
// check_fairness.h; without it those are not made.
std::vector<Fault> check_content(const std::filesystem::path& dir, const WordJudge& judge,
                                 const Lexicon* lexicon = nullptr);

}  // namespace levelgen
