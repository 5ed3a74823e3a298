/*
 * Builds the complete content from the word lists and a plan, turns it into text and writes the
 * data folder; it also reads the seed that a run starts from. Regular levels are made first
 * because the daily generator is given their letter signatures, and the dictionary and chapter
 * sizes complete the set. The text functions are separate from the writing, so the exact file
 * contents can be had without touching the disk.
 */
#include "tools/levelgen/content_set.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/daily_generator.h"
#include "tools/levelgen/letters.h"
#include "tools/levelgen/regular_generator.h"

namespace levelgen {
namespace {

void write_file(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps line feeds as they are on every platform, which byte-for-byte equal output
  // needs.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test so that an error in the final flush is noticed too.
  out.close();
  if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace

ContentSet generate_content(const WordSources& sources, const ContentPlan& plan, const Progress& progress) {
  ContentSet content;
  RegularLevels regular = generate_regular_levels(sources, plan.chapters, plan.seed, progress);
  content.regular = std::move(regular.levels);
  content.relaxed_levels = std::move(regular.relaxed);

  // Wheels are entered by signature, not by their text, for comparing daily puzzles with regular
  // levels by their letters.
  std::set<std::string> regular_signatures;
  for (const LevelRecord& r : content.regular) regular_signatures.insert(signature_of(r.letters));
  DailyPuzzles daily = generate_daily_puzzles(sources, plan.daily_counts, plan.seed, regular_signatures, progress);
  content.daily = std::move(daily.puzzles);
  content.shared_daily_puzzles = daily.shared_with_regular;

  content.dictionary = build_dictionary(sources);
  // Each chapter gets the same size, so a plan of 3 chapters gives 5, 5, 5.
  content.chapter_sizes.assign(static_cast<std::size_t>(plan.chapters), static_cast<int>(kRegularLevelsPerChapter));
  return content;
}

std::string records_text(const std::vector<LevelRecord>& records) {
  std::string text;
  for (const LevelRecord& r : records) {
    text += format_record(r);
    text += '\n';
  }
  return text;
}

std::string lines_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string chapters_text(const std::vector<int>& chapter_sizes) {
  std::string text;
  for (int size : chapter_sizes) text += std::to_string(size) + "\n";
  return text;
}

void write_content(const ContentSet& content, const std::filesystem::path& dir) {
  std::error_code ec;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error(dir.string() + ": cannot be made: " + ec.message());
  write_file(dir / kRegularFile, records_text(content.regular));
  write_file(dir / kDailyFile, records_text(content.daily));
  write_file(dir / kDictionaryFile, lines_text(content.dictionary));
  write_file(dir / kChaptersFile, chapters_text(content.chapter_sizes));
}

// Takes the first line that still holds a word once its comment is cut off. "42 # note" gives 42,
// while "42 7", "-1" and a number above 64 bits throw. A carriage return before the line feed does
// no harm, as it counts as white space.
std::uint64_t read_seed_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::string line;
  while (std::getline(in, line)) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string token;
    if (!(words >> token)) continue;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), seed);
    std::string rest;
    // The last test tries to read a second word, so it succeeds exactly when the line holds too
    // much.
    if (error != std::errc() || end != token.data() + token.size() || (words >> rest))
      throw std::runtime_error(file.string() + ": \"" + line + "\" is not a seed (a whole number from 0 to 2^64-1)");
    return seed;
  }
  throw std::runtime_error(file.string() + ": holds no seed");
}

}  // namespace levelgen
