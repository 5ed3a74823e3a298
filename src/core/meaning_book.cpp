/*
 * Looks words up in a tab-separated text that the first Find loads. Load keeps the text whole and
 * indexes it as sorted views; Find lower-cases the word, searches the index and splits only the
 * line it hits. The views point into text_, so it must not change once the index is built.
 */
#include "src/core/meaning_book.h"

#include <algorithm>
#include <cctype>

namespace wordwheel {
namespace {

// A line of n tabs gives n + 1 fields, empty ones kept, so each field holds its position.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line = line.substr(tab + 1);
  }
}

}  // namespace

void MeaningBook::Load() {
  loaded_ = true;
  if (load_)
    if (std::optional<std::string> text = load_(kFile)) text_ = std::move(*text);
  // A file read through a stream arrives with room to spare; the views below point into it.
  text_.shrink_to_fit();
  std::string_view rest = text_;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    // Only the word and its tab are checked here; Find judges the remaining fields.
    if (tab == 0 || tab == std::string_view::npos) continue;
    lines_.emplace_back(line.substr(0, tab), line);
  }
  // The baker writes it sorted; a hand-edited file is sorted here rather than half found.
  if (!std::is_sorted(lines_.begin(), lines_.end()))
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  lines_.shrink_to_fit();
}

std::optional<Meaning> MeaningBook::Find(std::string_view word) {
  if (!loaded_) Load();
  std::string key(word);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // For a repeated word this lands on the line that came first in the file, because the sort is
  // stable.
  const auto at = std::lower_bound(lines_.begin(), lines_.end(), key,
                                   [](const auto& entry, const std::string& k) { return entry.first < k; });
  if (at == lines_.end() || at->first != key) return std::nullopt;
  const std::vector<std::string_view> fields = SplitTabs(at->second);
  // Word, lemma, part of speech and one sense make four.
  if (fields.size() < 4) return std::nullopt;
  Meaning m{key, std::string(fields[1]), std::string(fields[2]), {}};
  for (std::size_t i = 3; i < fields.size(); ++i)
    if (!fields[i].empty()) m.senses.emplace_back(fields[i]);
  if (m.senses.empty()) return std::nullopt;
  return m;
}

std::size_t MeaningBook::MemoryBytes() const {
  // sizeof does not evaluate lines_[0], so an empty index is fine.
  return sizeof(*this) + text_.capacity() + lines_.capacity() * sizeof(lines_[0]);
}

}  // namespace wordwheel
