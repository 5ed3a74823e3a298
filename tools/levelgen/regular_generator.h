#pragma once
// The regular levels: for each level id in order, the letters of one common word that no earlier
// level has used, chosen to fit the difficulty curve, and the words those letters spell.
//
// Each level's choice draws only on the levels before it, so a run of N chapters is the first
// N chapters of any longer run with the same seed.
#include <cstdint>
#include <vector>

#include "tools/levelgen/level_record.h"
#include "tools/levelgen/word_pool.h"

namespace levelgen {

struct RegularLevels {
  std::vector<LevelRecord> levels;  // chapter by chapter, five levels each
  std::vector<LevelId> relaxed;     // levels that could not meet their target and took the nearest fit
};

// Throws std::runtime_error when the word lists cannot fill a level at all.
RegularLevels generate_regular_levels(const WordSources& sources, int chapters, std::uint64_t seed,
                                      const Progress& progress);

}  // namespace levelgen
