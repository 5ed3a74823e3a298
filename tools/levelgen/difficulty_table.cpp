/*
 * Groups levels into bands of chapters, averages the size and length of their answers, and formats
 * the bands as text. The mean fields serve as running sums in the first pass and become means in
 * the second, once the answer count is known.
 */
#include "tools/levelgen/difficulty_table.h"

#include <cstdio>
#include <map>

namespace levelgen {



std::vector<DifficultyBand> difficulty_by_band(const std::vector<std::pair<LevelRecord, int>>& levels,
                                               const Lexicon& lexicon) {
  std::map<int, DifficultyBand> bands;
  for (const auto& [level, line] : levels) {
    // Chapter 100 gives 99 / 100 = 0 and chapter 101 gives 1, so the bands start at 1, 101, 201
    // and so on.
    const int band_index = (level.id.chapter - 1) / kDifficultyBandChapters;
    DifficultyBand& band = bands[band_index];
    if (band.answers == 0) {
      band.first_chapter = band_index * kDifficultyBandChapters + 1;
      band.first_line = line;
    }
    band.last_chapter = std::max(band.last_chapter, level.id.chapter);
    for (const std::string& answer : level.answers) {
      const int size = lexicon.list_size(answer);
      // Length 0 leaves just the size part, so a word missing from the lists adds 35.
      band.mean_list_size += word_rarity(size, 0) * 10.0;
      band.mean_length += static_cast<double>(answer.size());
      ++band.answers;
    }
  }
  std::vector<DifficultyBand> out;
  for (auto& [index, band] : bands) {
    // A band without answers is dropped, which also keeps the divisions below from dividing by
    // zero.
    if (band.answers == 0) continue;
    band.mean_list_size /= static_cast<double>(band.answers);
    band.mean_length /= static_cast<double>(band.answers);
    band.rarity = band.mean_list_size / 10.0 + band.mean_length;
    out.push_back(band);
  }
  return out;
}

std::string format_difficulty_table(const std::vector<DifficultyBand>& bands) {
  std::string text = "Word difficulty per 100 chapters (mean SCOWL size, mean length, rarity = size/10 + length):\n";
  char line[128];
  for (const DifficultyBand& b : bands) {
    std::snprintf(line, sizeof line, "  %5d-%-5d  size %5.2f  length %4.2f  rarity %5.3f  (%zu answers)\n",
                  b.first_chapter, b.last_chapter, b.mean_list_size, b.mean_length, b.rarity, b.answers);
    text += line;
  }
  return text;
}

}  // namespace levelgen
