#pragma once
// How hard the words of the regular levels are, per hundred chapters: the mean SCOWL list size
// of the answers (10 the commonest English, 35 the rarest an answer comes from) and their mean
// length. A band's rarity is the mean of (list size / 10 + length) over its answers: a rarer
// word or a longer one is harder to find. `levelgen stats` prints the table and `levelgen
// check` holds it to never falling.
#include <string>
#include <vector>

#include "tools/levelgen/level_record.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

inline constexpr int kDifficultyBandChapters = 100;

// One answer's rarity; a word the lists do not hold counts as the rarest an answer may be.
inline double word_rarity(int list_size, std::size_t length) {
  return (list_size > 0 ? list_size : 35) / 10.0 + static_cast<double>(length);
}

struct DifficultyBand {
  int first_chapter = 0;
  int last_chapter = 0;
  int first_line = 0;  // the band's first level in its file, for a fault
  std::size_t answers = 0;
  double mean_list_size = 0;
  double mean_length = 0;
  double rarity = 0;
};

// `levels` with their line numbers, in file order.
std::vector<DifficultyBand> difficulty_by_band(const std::vector<std::pair<LevelRecord, int>>& levels,
                                               const Lexicon& lexicon);

// The table as `levelgen stats` prints it.
std::string format_difficulty_table(const std::vector<DifficultyBand>& bands);

}  // namespace levelgen
