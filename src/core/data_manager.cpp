#include "src/core/data_manager.h"

#include <algorithm>
#include <array>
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
  // An index of the dictionary's words as judging compares them (DictionaryWord of an entry):
  // (hash of the word, entry index), sorted. The words themselves stay in extra_words, so a
  // dictionary of sixty thousand words costs one allocation and one sort of plain numbers.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> word_index;
  std::vector<std::int32_t> lv_count;
  bool extra_words_read = false;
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

// FNV-1a over the ASCII-lowered bytes: the hash of lowered(s) without making it.
std::uint64_t lowered_hash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(ascii_lower(c));
    h *= 1099511628211ull;
  }
  return h;
}

// Whether the ASCII-lowered `entry` equals `word`.
bool lowered_equals(std::string_view entry, std::string_view word) {
  if (entry.size() != word.size()) return false;
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (ascii_lower(entry[i]) != word[i]) return false;
  return true;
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

// How many refused records of one file get a line of their own; the rest are counted in one line.
constexpr int kRefusalLinesPerFile = 10;
// Entries tried while spelling the answers of one record with entries of several letters.
constexpr int kSpellingBudget = 200000;
// The most wheel entries one answer may take when entries have several letters.
constexpr int kMaxSpellingDepth = 64;

// Whether `answer` can be spelled by sliding over the wheel's entries, each used at most once.
// Entries are single letters in every shipped record; a longer entry ("word" from a letters field
// without semicolons) is taken whole, as the wheel offers it.
// `budget` is shared by the answers of one record; running out counts as not spellable.
bool spellable_from(std::string_view answer, const std::vector<std::string>& letters, int& budget) {
  const bool single_bytes =
      std::all_of(letters.begin(), letters.end(), [](const std::string& l) { return l.size() == 1; });
  if (single_bytes && letters.size() > 64) {  // not a wheel a player could use, but cheap to judge
    std::array<int, 256> left{};
    for (const std::string& letter : letters) ++left[static_cast<unsigned char>(letter[0])];
    for (char c : answer)
      if (--left[static_cast<unsigned char>(c)] < 0) return false;
    return true;
  }
  // Every shipped wheel is a handful of single bytes: take the first unused equal one per letter.
  if (single_bytes) {
    std::uint64_t used_mask = 0;
    for (char c : answer) {
      std::size_t i = 0;
      while (i < letters.size() && ((used_mask >> i) & 1u || letters[i][0] != c)) ++i;
      if (i == letters.size()) return false;
      used_mask |= std::uint64_t{1} << i;
    }
    return true;
  }
  // Equal entries are interchangeable: the search goes over each kind of entry with its count.
  std::vector<std::pair<std::string_view, int>> kinds;
  for (const std::string& entry : letters) {
    if (entry.empty()) continue;
    budget -= static_cast<int>(kinds.size());
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == entry; });
    if (it == kinds.end())
      kinds.emplace_back(entry, 1);
    else
      ++it->second;
    if (--budget < 0) return false;
  }
  // Depth-first over the answer's position; the budget (one unit per kind tried) keeps a hostile
  // record of many long, overlapping entries from taking exponential time, and the depth is kept
  // to what a wheel could offer, so the search never runs deep into the stack.
  auto spell = [&](auto&& self, std::size_t at, int depth) -> bool {
    if (at == answer.size()) return true;
    if (depth == kMaxSpellingDepth) return false;
    for (auto& [entry, left] : kinds) {
      if (--budget < 0) return false;
      if (left == 0 || answer.compare(at, entry.size(), entry) != 0) continue;
      --left;
      const bool spelled = self(self, at + entry.size(), depth + 1);
      ++left;
      if (spelled) return true;
    }
    return false;
  };
  return spell(spell, 0, 0);
}

// Why a record cannot be played, or empty when it can.
std::string unplayable_reason(const GameData& level) {
  bool any_letter = false;
  for (const std::string& letter : level.Letters) any_letter = any_letter || !letter.empty();
  if (!any_letter) return "the record has no letters";
  if (level.Answers.size() > static_cast<std::size_t>(GameData::kMaxAnswers))
    return "the record has " + std::to_string(level.Answers.size()) + " answers, more than the " +
           std::to_string(GameData::kMaxAnswers) + " a board holds";
  int budget = kSpellingBudget;
  for (const std::string& answer : level.Answers)
    if (!spellable_from(answer, level.Letters, budget))
      return "the answer \"" + answer.substr(0, 40) + "\" cannot be spelled from the letters";
  return {};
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
  int refused = 0;
  const bool read_through = for_each_line(*text, [&](int line_number, std::string_view record) {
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
    // A record that can never be won is left out (the rest of the file still loads): a player
    // sent to it would face a board that no swipe can finish.
    if (const std::string reason = unplayable_reason(level); !reason.empty()) {
      if (++refused <= kRefusalLinesPerFile)
        log.error("DataManager = " + std::string(file) + " line " + std::to_string(line_number) + ": " + reason +
                  "; the level is left out");
      return true;
    }
    table.append(std::move(level));
    return true;
  });
  if (refused > kRefusalLinesPerFile)
    log.error("DataManager = " + std::string(file) + ": " + std::to_string(refused) +
              " unplayable levels left out in all (the first " + std::to_string(kRefusalLinesPerFile) +
              " are named above)");
  return read_through;
}

bool load_extra_words(const DataManager::TextLoader& load_text, Tables& t, engine::Log& log) {
  const std::optional<std::string> text = load_or_report(load_text, DataManager::kExtraWordsFile, log);
  if (!text) return false;
  const std::size_t lines = count_lines(*text);
  t.extra_words.reserve(t.extra_words.size() + lines);
  t.word_index.reserve(t.word_index.size() + lines);
  for_each_line(*text, [&](int, std::string_view line) {
    const std::string_view word = without_trailing_cr(line);
    if (!word.empty()) t.word_index.emplace_back(lowered_hash(word), static_cast<std::uint32_t>(t.extra_words.size()));
    t.extra_words.emplace_back(line);
    return true;
  });
  std::sort(t.word_index.begin(), t.word_index.end());
  t.extra_words_read = true;
  if (t.word_index.empty())
    log.warning("DataManager = data file \"" + std::string(DataManager::kExtraWordsFile) +
                "\" holds no word; no extra word is accepted but those found before");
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

bool DataManager::Init(const TextLoader& load_text, engine::Log& log) {
  Tables& t = tables();
  if (!load_levels(load_text, kLevelFile, Casing::WholeRecord, t.levels, log)) return false;
  // Not a stop: the daily table and the dictionary are still worth reading.
  const bool any_level = !t.levels.records().empty();
  if (!any_level)
    log.error("DataManager = data file \"" + std::string(kLevelFile) + "\" holds no playable level");
  if (!load_levels(load_text, kDailyLevelFile, Casing::AllButId, t.daily_levels, log)) return false;
  if (!load_extra_words(load_text, t, log)) return false;
  return load_chapters(load_text, t.lv_count, log) && any_level;
}

std::string DataManager::DictionaryWord(std::string_view entry) {
  return lowered(without_trailing_cr(entry));
}

bool DataManager::HasDictionaryWords() { return !tables().word_index.empty(); }

bool DataManager::ExtraWordsRead() { return tables().extra_words_read; }

bool DataManager::IsDictionaryWord(std::string_view word) {
  const Tables& t = tables();
  const std::uint64_t hash = lowered_hash(word);
  auto it = std::lower_bound(t.word_index.begin(), t.word_index.end(), std::pair<std::uint64_t, std::uint32_t>{hash, 0});
  for (; it != t.word_index.end() && it->first == hash; ++it)
    if (lowered_equals(without_trailing_cr(t.extra_words[it->second]), word)) return true;
  return false;
}

const GameData* DataManager::GetGameData(std::string_view id) {
  const Tables& t = tables();
  return (DailyState::Bo_DailyChallenge ? t.daily_levels : t.levels).find(id);
}

const GameData* DataManager::GetRegularGameData(std::string_view id) { return tables().levels.find(id); }

const std::vector<GameData>& DataManager::List_GameData() { return tables().levels.records(); }
const std::vector<GameData>& DataManager::List_DailyGameData() { return tables().daily_levels.records(); }
const std::vector<std::string>& DataManager::Arry_ExtraWords() { return tables().extra_words; }
const std::vector<std::int32_t>& DataManager::LvCount() { return tables().lv_count; }

void DataManager::Clear() {
  Tables& t = tables();
  t.levels.clear();
  t.daily_levels.clear();
  t.extra_words.clear();
  t.word_index.clear();
  t.lv_count.clear();
  t.extra_words_read = false;
}

}  // namespace wordwheel
