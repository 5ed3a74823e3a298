/*
 * Checks the dictionary and the chapter sizes line by line, appending faults to the list shared
 * with the other checks. The dictionary yields nothing but faults, while the chapter sizes are
 * also returned for comparison with the level ids.
 */
#include "tools/levelgen/check_word_files.h"

#include <map>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/letters.h"

namespace levelgen {

void check_dictionary_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                            const WordJudge& judge, std::vector<Fault>& faults) {
  std::map<std::string, int> first_line;
  for (const NumberedLine& line : lines) {
    const std::string& word = line.text;
    auto fault = [&](std::string message) { faults.push_back({file, line.number, std::move(message)}); };
    if (word.empty()) {
      fault("empty line (the dictionary holds one word per line)");
      continue;
    }
    // Also stops words that still carry a carriage return, as the line reader leaves it on.
    if (!is_plain_word(word)) {
      fault("\"" + word + "\" is not one lower-case word of the letters a to z");
      continue;
    }
    // The range in the message is fixed text, so a change to either constant must be made there
    // too.
    if (word.size() < kDictionaryMinLength || word.size() > kDictionaryMaxLength)
      fault("\"" + word + "\" has " + std::to_string(word.size()) + " letters; dictionary words have 2 to 8");
    if (const std::string why = judge.why_blocked(word); !why.empty())
      fault("\"" + word + "\" is on the exclusion list (" + why + ")");
    const auto [it, fresh] = first_line.emplace(word, line.number);
    if (!fresh) fault("\"" + word + "\" is listed again (first on line " + std::to_string(it->second) + ")");
  }
}

std::vector<int> check_chapter_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                                     std::vector<Fault>& faults) {
  std::vector<int> sizes;
  for (const NumberedLine& line : lines) {
    const std::string& text = line.text;
    // At most four digits keeps the value within 9999, so std::stoi cannot overflow; a leading
    // zero is refused, and with it a count of 0.
    const bool digits_only = !text.empty() && text.size() <= 4 && text.front() != '0' &&
                             text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits_only) {
      faults.push_back({file, line.number,
                        "\"" + text + "\" is not a level count (each line holds the number of levels of one chapter)"});
      // Holds the chapter's place: lines "10", "x", "12" give 10, 0, 12, so the third size still
      // belongs to chapter 3.
      sizes.push_back(0);
      continue;
    }
    sizes.push_back(std::stoi(text));
  }
  return sizes;
}

}  // namespace levelgen
