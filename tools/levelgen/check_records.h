#pragma once
// Checks of single records of the two level files, and of letter sets repeated across records.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/checker.h"
#include "tools/levelgen/level_record.h"
#include "tools/levelgen/word_judge.h"

namespace levelgen {

enum class LevelTable { kRegular, kDaily };

// One line of a text file, numbered from 1, with any carriage return still on it.
struct NumberedLine {
  int number = 0;
  std::string text;
};

// Reads `path` split at line feeds; none when the file cannot be read. A final line feed does not
// make an extra empty line.
std::optional<std::vector<NumberedLine>> read_numbered_lines(const std::filesystem::path& path);

// A record that passed the field checks far enough to have an id and letters.
struct CheckedRecord {
  LevelId id;
  int line = 0;
  std::string signature;  // its letters, sorted
};

// Checks every line of a level file, appending faults; returns the records that have a usable id.
std::vector<CheckedRecord> check_level_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                                             LevelTable table, const WordJudge& judge,
                                             std::vector<Fault>& faults);

// A fault at each record whose letters an earlier record of the same table already had.
void check_distinct_letters(const std::string& file, const std::vector<CheckedRecord>& records,
                            std::vector<Fault>& faults);

}  // namespace levelgen
