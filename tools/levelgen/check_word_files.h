#pragma once
// Checks of the two one-item-per-line files: the extra-word dictionary and the chapter sizes.
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/check_records.h"

namespace levelgen {

void check_dictionary_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                            const WordJudge& judge, std::vector<Fault>& faults);

// The level count of each chapter, chapter 1 first; a malformed line counts as 0 levels.
std::vector<int> check_chapter_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                                     std::vector<Fault>& faults);

}  // namespace levelgen
