/*
 * Condenses a data folder into one text report of figures and samples, without judging the
 * content. describe_content reads all three files it needs before it formats anything, so a file
 * that cannot be read ends in an exception rather than half a report. The level files become Level
 * values, which are then grouped by wheel size, by chapter band, by word and by daily group. The
 * sections go into one string stream in the order in which they are printed.
 */
#include "tools/levelgen/content_stats.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/check_records.h"
#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/content_set.h"
#include "tools/levelgen/difficulty_table.h"

namespace levelgen {
namespace {

// One record as read from disk. `letters` has one character per wheel item, so its size is the
// wheel size; `line` keeps the original text for the samples.
struct Level {
  LevelId id;
  std::string letters;  // without separators
  std::vector<std::string> answers;
  std::string line;
};

std::vector<Level> read_levels(const std::filesystem::path& file) {
  const auto lines = read_numbered_lines(file);
  if (!lines) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<Level> levels;
  for (const NumberedLine& line : *lines) {
    const auto fields = split(line.text, '\t');
    // Lines with fewer than three fields, blank ones included, and lines whose id does not parse
    // are passed over in silence, so the figures count only the records that could be read.
    if (fields.size() < 3) continue;
    const auto id = parse_level_id(fields[0]);
    if (!id) continue;
    Level level{*id, {}, {}, line.text};
    // "a;b;c" becomes "abc".
    for (std::string_view l : split(fields[1], ';')) level.letters += std::string(l);
    for (std::string_view a : split(fields[2], ';')) level.answers.emplace_back(a);
    levels.push_back(std::move(level));
  }
  return levels;
}

// Takes a copy because it sorts. For an even count the median is the upper of the two middle
// values: 3, 5, 8, 9 gives "3 / 8 / 9".
std::string min_median_max(std::vector<int> values) {
  if (values.empty()) return "-";
  std::sort(values.begin(), values.end());
  std::ostringstream out;
  out << values.front() << " / " << values[values.size() / 2] << " / " << values.back();
  return out.str();
}

// The points for finding every listed answer, which is the most they can bring towards the target.
int points_of(const Level& level) {
  int points = 0;
  for (const std::string& a : level.answers) points += daily_points_for_length(a.size());
  return points;
}

}  // namespace

std::string describe_content(const std::filesystem::path& dir, const Lexicon* lexicon) {
  const std::vector<Level> regular = read_levels(dir / kRegularFile);
  const std::vector<Level> daily = read_levels(dir / kDailyFile);
  const auto dictionary = read_numbered_lines(dir / kDictionaryFile);
  if (!dictionary) throw std::runtime_error((dir / kDictionaryFile).string() + ": cannot be read");
  std::ostringstream out;

  out << "Regular levels: " << regular.size() << "\n";
  std::map<std::size_t, int> per_size;
  for (const Level& l : regular) ++per_size[l.letters.size()];
  for (const auto& [size, n] : per_size) out << "  " << size << "-letter wheels: " << n << "\n";

  out << "Answers per level (min / median / max) by chapters:\n";
  const std::pair<int, int> bands[] = {{1, 1},       {2, 24},      {25, 100},     {101, 340},   {341, 1000},
                                       {1001, 1200}, {1201, 1600}, {1601, 2000},  {2001, 1 << 30}};
  // The open end of the last band, and of a band the data only partly fills, is cut to the chapter
  // of the file's last record: with 150 chapters, 101-340 is printed as 101-150. This takes the
  // file to be in chapter order. With no levels at all every band is skipped, so back() is not
  // called on an empty vector.
  for (const auto& [first, last] : bands) {
    std::vector<int> counts;
    for (const Level& l : regular)
      if (l.id.chapter >= first && l.id.chapter <= last) counts.push_back(static_cast<int>(l.answers.size()));
    if (counts.empty()) continue;
    out << "  " << first << "-" << std::min(last, regular.back().id.chapter) << ": " << min_median_max(counts)
        << "  (" << counts.size() << " levels)\n";
  }

  std::map<std::string, int> seed_uses, answer_uses;
  for (const Level& l : regular)
    for (const std::string& a : l.answers) {
      ++answer_uses[a];
      // Length alone decides, which holds as long as answers are spelled from the wheel's letters.
      // A wheel with two full anagrams adds both words.
      if (a.size() == l.letters.size()) ++seed_uses[a];
    }
  const auto top = [](const std::map<std::string, int>& uses) {
    std::vector<std::pair<std::string, int>> v(uses.begin(), uses.end());
    // The map delivers the words in alphabetical order and the stable sort keeps that order among
    // equal counts, so the same data gives the same ten words.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (v.size() > 10) v.resize(10);
    std::string s;
    for (const auto& [w, n] : v) s += " " + w + " (" + std::to_string(n) + ")";
    return s;
  };
  out << "Seed words (answers using every letter): " << seed_uses.size() << " distinct; most frequent:"
      << top(seed_uses) << "\n";
  out << "Most frequent answers:" << top(answer_uses) << "\n";
  out << "Dictionary: " << dictionary->size() << " words\n";

  if (lexicon != nullptr) {
    std::vector<std::pair<LevelRecord, int>> records;
    for (const Level& l : regular) records.push_back({LevelRecord{l.id, l.letters, l.answers}, 0});
    out << format_difficulty_table(difficulty_by_band(records, *lexicon));
  }

  out << "Daily puzzles: " << daily.size() << "\n";
  // Puzzles are grouped by the chapter in their id, not by counting their letters.
  for (const DailyGroup& g : kDailyGroups) {
    std::vector<int> points, counts;
    for (const Level& l : daily)
      if (l.id.chapter == g.chapter) {
        points.push_back(points_of(l));
        counts.push_back(static_cast<int>(l.answers.size()));
      }
    out << "  group " << g.chapter << ": " << points.size() << " puzzles, points " << min_median_max(points)
        << " (target up to " << g.highest_target << "), answers " << min_median_max(counts) << "\n";
  }

  out << "Sample levels:\n";
  // Ten samples spread evenly from the first level to the last: of 10,000 levels the indexes are
  // 0, 1111, 2222 and so on to 9999. With fewer than ten levels some repeat. The test for empty
  // matters because size() - 1 would wrap around to a huge index.
  if (!regular.empty())
    for (std::size_t k = 0; k < 10; ++k) out << "  " << regular[k * (regular.size() - 1) / 9].line << "\n";
  return out.str();
}

}  // namespace levelgen
