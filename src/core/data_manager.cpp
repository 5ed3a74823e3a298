#include "src/core/data_manager.h"

#include <charconv>
#include <unordered_map>
#include <utility>

#include "src/core/daily_state.h"

namespace wordwheel {
namespace {

// A level table with an index of the first record of each id: a start-of-level lookup would
// otherwise scan up to ten thousand records.
class LevelTable {
 public:
  void append(GameData record) {
    first_index_.try_emplace(record.LvID, static_cast<std::uint32_t>(records_.size()));
    records_.push_back(std::move(record));
  }
  const GameData* find(std::string_view id) const {
    auto it = first_index_.find(id);
    return it == first_index_.end() ? nullptr : &records_[it->second];
  }
  const std::vector<GameData>& records() const { return records_; }
  void reserve(std::size_t more) {
    records_.reserve(records_.size() + more);
    first_index_.reserve(first_index_.size() + more);
  }
  void clear() {
    records_.clear();
    first_index_.clear();
  }

 private:
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<GameData> records_;
  std::unordered_map<std::string, std::uint32_t, IdHash, std::equal_to<>> first_index_;
};

struct Tables {
  LevelTable levels;
  LevelTable daily_levels;
  std::vector<std::string> extra_words;
  std::vector<std::int32_t> lv_count;
};

Tables& tables() {
  static Tables t;
  return t;
}

enum class Casing { WholeRecord, AllButId };

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

std::string_view without_trailing_cr(std::string_view s) {
  while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

std::int32_t code_points(std::string_view s) {
  std::int32_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::vector<std::string> split_lowered(std::string_view field) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t semi = field.find(';');
    parts.push_back(lowered(field.substr(0, semi)));
    if (semi == std::string_view::npos) return parts;
    field.remove_prefix(semi + 1);
  }
}

// Calls on_line(line_number, line) for every piece of `text` between line feeds, numbered from
// 1; stops when on_line returns false. Returns false when it was stopped.
template <class OnLine>
bool for_each_line(std::string_view text, OnLine&& on_line) {
  int line_number = 1;
  while (true) {
    const std::size_t lf = text.find('\n');
    if (!on_line(line_number, text.substr(0, lf))) return false;
    if (lf == std::string_view::npos) return true;
    text.remove_prefix(lf + 1);
    ++line_number;
  }
}

std::size_t count_lines(std::string_view text) {
  std::size_t n = 1;
  for (char c : text) n += c == '\n';
  return n;
}

void report_stop(engine::Log& log, std::string_view file, int line, std::string_view what) {
  log.error("DataManager = " + std::string(file) + " line " + std::to_string(line) + ": " +
            std::string(what) + "; level data loading stops here");
}

std::optional<std::string> load_or_report(const DataManager::TextLoader& load_text, std::string_view file,
                                          engine::Log& log) {
  std::optional<std::string> text = load_text(file);
  if (!text) {
    log.error("DataManager = data file \"" + std::string(file) +
              "\" is missing; level data loading stops here");
  }
  return text;
}

// False when loading has to stop (the error is already logged).
bool load_levels(const DataManager::TextLoader& load_text, std::string_view file, Casing casing,
                 LevelTable& table, engine::Log& log) {
  const std::optional<std::string> text = load_or_report(load_text, file, log);
  if (!text) return false;
  table.reserve(count_lines(*text));
  return for_each_line(*text, [&](int line_number, std::string_view record) {
    if (without_trailing_cr(record).empty()) return true;
    std::string_view fields[3];
    std::string_view rest = record;
    int found = 0;
    while (found < 3) {
      const std::size_t tab = rest.find('\t');
      fields[found++] = rest.substr(0, tab);
      if (tab == std::string_view::npos) break;
      rest.remove_prefix(tab + 1);
    }
    if (found < 3) {
      report_stop(log, file, line_number,
                  "a level record needs 3 tab-separated fields (id, letters, answers), found " +
                      std::to_string(found));
      return false;
    }
    GameData level;
    level.LvID = casing == Casing::WholeRecord ? lowered(fields[0]) : std::string(fields[0]);
    level.Letters = split_lowered(fields[1]);
    level.Answers = split_lowered(without_trailing_cr(fields[2]));
    for (const std::string& answer : level.Answers) {
      const std::int32_t length = code_points(answer);
      if (length < level.MinLength) level.MinLength = length;
    }
    table.append(std::move(level));
    return true;
  });
}

bool load_extra_words(const DataManager::TextLoader& load_text, std::vector<std::string>& words,
                      engine::Log& log) {
  const std::optional<std::string> text = load_or_report(load_text, DataManager::kExtraWordsFile, log);
  if (!text) return false;
  words.reserve(words.size() + count_lines(*text));
  for_each_line(*text, [&](int, std::string_view line) {
    words.emplace_back(line);
    return true;
  });
  return true;
}

bool load_chapters(const DataManager::TextLoader& load_text, std::vector<std::int32_t>& lv_count,
                   engine::Log& log) {
  const std::optional<std::string> text = load_or_report(load_text, DataManager::kChaptersFile, log);
  if (!text) return false;
  return for_each_line(*text, [&](int line_number, std::string_view line) {
    line = without_trailing_cr(line);
    if (line.empty()) return true;
    std::int32_t count = 0;
    const auto [end, err] = std::from_chars(line.data(), line.data() + line.size(), count);
    if (err != std::errc() || end != line.data() + line.size() || count <= 0) {
      report_stop(log, DataManager::kChaptersFile, line_number,
                  "\"" + std::string(line) + "\" is not a number of levels (a whole number above 0)");
      return false;
    }
    lv_count.push_back(count);
    return true;
  });
}

}  // namespace

void DataManager::Init(const TextLoader& load_text, engine::Log& log) {
  Tables& t = tables();
  if (!load_levels(load_text, kLevelFile, Casing::WholeRecord, t.levels, log)) return;
  if (!load_levels(load_text, kDailyLevelFile, Casing::AllButId, t.daily_levels, log)) return;
  if (!load_extra_words(load_text, t.extra_words, log)) return;
  load_chapters(load_text, t.lv_count, log);
}

const GameData* DataManager::GetGameData(std::string_view id) {
  const Tables& t = tables();
  return (DailyState::Bo_DailyChallenge ? t.daily_levels : t.levels).find(id);
}

const std::vector<GameData>& DataManager::List_GameData() { return tables().levels.records(); }
const std::vector<GameData>& DataManager::List_DailyGameData() { return tables().daily_levels.records(); }
const std::vector<std::string>& DataManager::Arry_ExtraWords() { return tables().extra_words; }
const std::vector<std::int32_t>& DataManager::LvCount() { return tables().lv_count; }

void DataManager::Clear() {
  Tables& t = tables();
  t.levels.clear();
  t.daily_levels.clear();
  t.extra_words.clear();
  t.lv_count.clear();
}

}  // namespace wordwheel
