#pragma once
// The daily puzzles: for each group of the daily table, that many distinct letter sets of the
// group's wheel size whose common words are worth at least the group's highest target score.
// Preferred, in this order: puzzles worth half as much again as that target (so a player need
// not find every word), puzzles won with everyday words alone, puzzles not so rich that any
// three words win them, and letter sets that no regular level uses.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/level_record.h"
#include "tools/levelgen/word_pool.h"

namespace levelgen {

struct DailyPuzzles {
  std::vector<LevelRecord> puzzles;  // group by group, ids 1 to the group's count
  int shared_with_regular = 0;       // puzzles whose letters some regular level has too
};

// `counts` holds the number of puzzles per group of kDailyGroups; `regular_signatures` the
// sorted letters of every regular level. Throws std::runtime_error when a group cannot be filled.
DailyPuzzles generate_daily_puzzles(const WordSources& sources, const std::array<int, 3>& counts,
                                    std::uint64_t seed, const std::set<std::string>& regular_signatures,
                                    const Progress& progress);

}  // namespace levelgen
