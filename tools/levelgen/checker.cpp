/*
 * Runs the whole content check on one directory: reads the chapter sizes, regular levels, daily
 * puzzles and dictionary, hands each file's lines to its checks, and returns the faults sorted by
 * file and line. The id checks here work on the records that passed the field checks, first
 * finding duplicates and then comparing the ids present with those required. A file that cannot be
 * read becomes a fault of its own and the other files are still checked.
 */
#include "tools/levelgen/checker.h"

#include <algorithm>
#include <map>

#include "tools/levelgen/check_fairness.h"
#include "tools/levelgen/check_records.h"
#include "tools/levelgen/check_word_files.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/content_set.h"

namespace levelgen {
namespace {

// A fault at each repeated id, naming the line of its first use; returns the first use of each.
std::map<LevelId, int> check_unique_ids(const std::string& file, const std::vector<CheckedRecord>& records,
                                        std::vector<Fault>& faults) {
  std::map<LevelId, int> first_line;
  for (const CheckedRecord& r : records) {
    // emplace leaves an existing entry alone, so a third use of an id is also reported against the
    // first.
    const auto [it, fresh] = first_line.emplace(r.id, r.line);
    if (!fresh)
      faults.push_back({file, r.line, "duplicate id " + format_level_id(r.id) + " (first on line " +
                                          std::to_string(it->second) + ")"});
  }
  return first_line;
}

// Compares both ways: ids that the chapter sizes do not allow, then ids they require but the level
// file lacks. If chapter 2 has size 3 and the file holds 2_1, 2_2 and 2_4, then 2_4 is beyond the
// chapter and 2_3 is missing.
void check_regular_ids(const std::string& file, const std::vector<CheckedRecord>& records,
                       const std::string& chapters_file, const std::vector<int>& chapter_sizes,
                       std::vector<Fault>& faults) {
  const std::map<LevelId, int> first_line = check_unique_ids(file, records, faults);
  const int chapters = static_cast<int>(chapter_sizes.size());
  for (const auto& [id, line] : first_line) {
    // Must be tested first, because the next branch uses the chapter as an index into
    // chapter_sizes.
    if (id.chapter > chapters) {
      faults.push_back({file, line, "level " + format_level_id(id) + " is in chapter " + std::to_string(id.chapter) +
                                        ", but " + chapters_file + " lists " + std::to_string(chapters) + " chapters"});
    } else if (id.level > chapter_sizes[static_cast<std::size_t>(id.chapter - 1)]) {
      faults.push_back({file, line, "level " + format_level_id(id) + " is beyond the " +
                                        std::to_string(chapter_sizes[static_cast<std::size_t>(id.chapter - 1)]) +
                                        " levels that " + chapters_file + " gives chapter " +
                                        std::to_string(id.chapter)});
    }
  }
  for (int c = 1; c <= chapters; ++c) {
    std::vector<std::string> missing;
    for (int l = 1; l <= chapter_sizes[static_cast<std::size_t>(c - 1)]; ++l)
      if (!first_line.count({c, l})) missing.push_back(format_level_id({c, l}));
    if (missing.empty()) continue;
    std::string list;
    // Names at most five missing ids, so that an absent chapter does not flood the message.
    for (std::size_t i = 0; i < missing.size() && i < 5; ++i) list += (i ? ", " : "") + missing[i];
    if (missing.size() > 5) list += ", ...";
    // The chapter number serves as the line number, which holds because check_chapter_lines
    // returns one size per line, malformed lines included.
    faults.push_back({chapters_file, c, "chapter " + std::to_string(c) + " has " +
                                            std::to_string(chapter_sizes[static_cast<std::size_t>(c - 1)]) +
                                            " levels, but " + file + " lacks " + list});
  }
}

void check_daily_ids(const std::string& file, const std::vector<CheckedRecord>& records, std::vector<Fault>& faults) {
  const std::map<LevelId, int> first_line = check_unique_ids(file, records, faults);
  const int end_line = records.empty() ? 1 : records.back().line + 1;
  for (const DailyGroup& group : kDailyGroups) {
    // A run of missing ids is reported where it would stand: after the id before it.
    int k = 1;
    while (k <= group.puzzle_count) {
      if (first_line.count({group.chapter, k})) {
        ++k;
        continue;
      }
      // Takes a whole run as one fault. With 4_2 and 4_5 present and nothing between them,
      // first_missing is 3 and k stops at 5, so the message names 4_3 to 4_4. The outer loop then
      // continues from k.
      const int first_missing = k;
      while (k <= group.puzzle_count && !first_line.count({group.chapter, k})) ++k;
      const auto before = first_line.find({group.chapter, first_missing - 1});
      const auto after = first_line.find({group.chapter, k});
      // Prefers the line after the preceding id. A run that starts at 1 has none, so it takes the
      // line of the id that follows; a group missing entirely falls back to end_line.
      const int line = before != first_line.end() ? before->second + 1
                       : after != first_line.end() ? after->second
                                                   : end_line;
      const std::string from = format_level_id({group.chapter, first_missing});
      const std::string to = format_level_id({group.chapter, k - 1});
      faults.push_back({file, line, (first_missing == k - 1 ? "daily id " + from + " is" : "daily ids " + from + " to " + to + " are") +
                                        " missing (group " + std::to_string(group.chapter) + " needs " +
                                        std::to_string(group.chapter) + "_1 to " + std::to_string(group.chapter) + "_" +
                                        std::to_string(group.puzzle_count) + ")"});
    }
  }
}

}  // namespace

std::string format_fault(const Fault& fault) {
  if (fault.line <= 0) return fault.file + ": " + fault.message;
  return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

std::vector<Fault> check_content(const std::filesystem::path& dir, const WordJudge& judge, const Lexicon* lexicon) {
  std::vector<Fault> faults;
  const auto name = [&](const char* file) { return (dir / file).string(); };
  const auto read = [&](const char* file) {
    auto lines = read_numbered_lines(dir / file);
    if (!lines) faults.push_back({name(file), 0, "cannot be read"});
    return lines;
  };

  // Read before the regular levels, whose ids are compared with these sizes.
  const auto chapter_lines = read(kChaptersFile);
  const std::vector<int> chapter_sizes =
      chapter_lines ? check_chapter_lines(name(kChaptersFile), *chapter_lines, faults) : std::vector<int>{};

  if (const auto lines = read(kRegularFile)) {
    const auto records = check_level_lines(name(kRegularFile), *lines, LevelTable::kRegular, judge, faults);
    check_distinct_letters(name(kRegularFile), records, faults);
    // Without a lexicon the checks of shared answers, pairs and difficulty are skipped; the others
    // do not need it.
    if (lexicon != nullptr) {
      check_fair_answers(name(kRegularFile), *lines, *lexicon, judge, faults);
      check_difficulty_grows(name(kRegularFile), *lines, *lexicon, faults);
    }
    // Skipped when the chapter sizes could not be read: with an empty list every regular level
    // would be reported as lying in an unknown chapter.
    if (chapter_lines) check_regular_ids(name(kRegularFile), records, name(kChaptersFile), chapter_sizes, faults);
  }
  if (const auto lines = read(kDailyFile)) {
    const auto records = check_level_lines(name(kDailyFile), *lines, LevelTable::kDaily, judge, faults);
    check_distinct_letters(name(kDailyFile), records, faults);
    check_daily_ids(name(kDailyFile), records, faults);
  }
  if (const auto lines = read(kDictionaryFile)) check_dictionary_lines(name(kDictionaryFile), *lines, judge, faults);

  // Faults come out file by file, in line order, as a reader goes through them.
  std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) {
    // Sorting also moves faults about missing levels, found while checking the regular file, back
    // among those of the chapter sizes file. Being stable, it keeps faults on the same line in the
    // order the checks found them.
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return faults;
}

}  // namespace levelgen
