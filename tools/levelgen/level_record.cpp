/*
 * Turns level ids and records into text and parses ids back, with a general helper for cutting
 * separated text. Malformed ids come back as nullopt, not as an exception.
 */
#include "tools/levelgen/level_record.h"

#include <charconv>

namespace levelgen {
namespace {

std::optional<int> parse_positive(std::string_view digits) {
  // Nine digits reach at most 999999999, which fits a 32-bit int. Refusing a leading zero also
  // bars "0" and leaves each id a single spelling.
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<LevelId> parse_level_id(std::string_view text) {
  const auto underscore = text.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const auto chapter = parse_positive(text.substr(0, underscore));
  // Everything after the first underscore goes in here, so "3_4_5" fails on the "_" in "4_5".
  const auto level = parse_positive(text.substr(underscore + 1));
  if (!chapter || !level) return std::nullopt;
  return LevelId{*chapter, *level};
}

std::string format_level_id(LevelId id) { return std::to_string(id.chapter) + "_" + std::to_string(id.level); }

std::string format_record(const LevelRecord& record) {
  std::string line = format_level_id(record.id);
  line += '\t';
  for (std::size_t i = 0; i < record.letters.size(); ++i) {
    if (i > 0) line += ';';
    line += record.letters[i];
  }
  line += '\t';
  for (std::size_t i = 0; i < record.answers.size(); ++i) {
    if (i > 0) line += ';';
    line += record.answers[i];
  }
  return line;
}

// The pieces are views into `text`, so its characters must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    // After a final separator `start` equals text.size(), which substr accepts, so "a;" gives "a"
    // and "".
    start = at + 1;
  }
}

}  // namespace levelgen
