#pragma once
// The whole shipped content and its files in the data folder:
//   WordsGameData.txt       regular levels, one record per line
//   WordsDailyGameData.txt  daily puzzles, one record per line
//   ExtraWords.txt          the extra-word dictionary, one word per line
//   chapters.txt            one line per chapter: its number of levels
// Every file is UTF-8 (plain ASCII in fact) with line feeds, ending with a line feed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/level_record.h"
#include "tools/levelgen/word_pool.h"

namespace levelgen {

inline constexpr char kRegularFile[] = "WordsGameData.txt";
inline constexpr char kDailyFile[] = "WordsDailyGameData.txt";
inline constexpr char kDictionaryFile[] = "ExtraWords.txt";
inline constexpr char kChaptersFile[] = "chapters.txt";

struct ContentPlan {
  std::uint64_t seed = 0;
  int chapters = kRegularChapters;
  std::array<int, 3> daily_counts{kDailyGroups[0].puzzle_count, kDailyGroups[1].puzzle_count,
                                  kDailyGroups[2].puzzle_count};
};

struct ContentSet {
  std::vector<LevelRecord> regular;
  std::vector<LevelRecord> daily;
  std::vector<std::string> dictionary;
  std::vector<int> chapter_sizes;
  std::vector<LevelId> relaxed_levels;  // regular levels that took the nearest fit to their target
  int shared_daily_puzzles = 0;  // daily puzzles with the letters of some regular level
};

// Throws std::runtime_error when the words cannot fill the plan.
ContentSet generate_content(const WordSources& sources, const ContentPlan& plan, const Progress& progress);

// The text of each file, exactly as written.
std::string records_text(const std::vector<LevelRecord>& records);
std::string lines_text(const std::vector<std::string>& lines);
std::string chapters_text(const std::vector<int>& chapter_sizes);

// Writes the four files into `dir` (made if missing); throws std::runtime_error on failure.
void write_content(const ContentSet& content, const std::filesystem::path& dir);

// The seed file holds one decimal number; '#' starts a comment. Throws on anything else.
std::uint64_t read_seed_file(const std::filesystem::path& file);

}  // namespace levelgen
