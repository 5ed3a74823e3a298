#pragma once
// A reader's summary of a data folder: how many levels of each wheel size, how many answers per
// level across the game, the dictionary's size, the commonest answers and a spread of sample
// levels to read. `levelgen stats DIR` prints it.
#include <filesystem>
#include <string>

#include "tools/levelgen/word_lists.h"

namespace levelgen {

// With `lexicon` (SCOWL), also the word difficulty per hundred chapters (difficulty_table.h).
// Throws std::runtime_error when a file cannot be read.
std::string describe_content(const std::filesystem::path& dir, const Lexicon* lexicon = nullptr);

}  // namespace levelgen
