#include "src/core/data_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "src/core/daily_state.h"
#include "src/core/level/level_table.h"
#include "src/core/level/record_playability.h"

namespace wordwheel {
namespace {

struct Tables {
  LevelTable levels;
  LevelTable daily_levels;
  ExtraWordList extra_words;
  std::vector<std::int32_t> lv_count;
  bool extra_words_read = false;
};

Tables& tables() {
  static Tables t;
  return t;
}

enum class Casing { WholeRecord, AllButId };

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Eight bytes at a time, as a level table is megabytes: a byte gets 0x20 when it is 'A' to 'Z'.
void lower_in_place(char* begin, char* end) {
  constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101ull;
  for (; end - begin >= 8; begin += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, begin, sizeof bytes);
    const std::uint64_t low7 = bytes & (0x7F * kOnes);
    const std::uint64_t from_a = low7 + (0x80 - 'A') * kOnes;     // top bit: at least 'A'
    const std::uint64_t past_z = low7 + (0x80 - 'Z' - 1) * kOnes;  // top bit: past 'Z'
    const std::uint64_t upper = from_a & ~past_z & ~bytes & (0x80 * kOnes);
    bytes |= upper >> 2;
    std::memcpy(begin, &bytes, sizeof bytes);
  }
  for (; begin != end; ++begin) *begin = ascii_lower(*begin);
}

std::string_view without_trailing_cr(std::string_view s) {
  while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

// The answers of a record in one pass over their field: the words and the letters (code points)
// of the shortest, which stays GameData::kNoAnswerLength when every word is longer.
void read_answers(std::string_view field, GameData& level) {
  std::uint32_t words = 1;
  std::int32_t shortest = GameData::kNoAnswerLength;
  std::int32_t length = 0;
  for (char c : field) {
    if (c == WordList::kSeparator) {
      ++words;
      shortest = std::min(shortest, length);
      length = 0;
    } else {
      length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
  }
  level.Answers = WordList(field, words);
  level.MinLength = std::min(shortest, length);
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
  std::size_t lines = 1;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) ++lines;
  return lines;
}

// How many refused records of one file get a line of their own; the rest are counted in one line.
constexpr int kRefusalLinesPerFile = 10;
// A field is kept as a 32-bit length (WordList): a longer one is refused, not cut short.
constexpr std::size_t kMaxFieldBytes = UINT32_MAX;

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

// False when loading has to stop (the error is already logged). The records point into the
// file's text, which the table keeps, lower-cased in place.
bool load_levels(const DataManager::TextLoader& load_text, std::string_view file, Casing casing,
                 LevelTable& table, engine::Log& log) {
  std::optional<std::string> loaded = load_or_report(load_text, file, log);
  if (!loaded) return false;
  std::string& text = table.keep(std::move(*loaded));
  if (casing == Casing::WholeRecord) lower_in_place(text.data(), text.data() + text.size());
  table.reserve(count_lines(text));
  int refused = 0;
  const auto refuse = [&](int line_number, const std::string& reason) {
    if (++refused <= kRefusalLinesPerFile)
      log.error("DataManager = " + std::string(file) + " line " + std::to_string(line_number) + ": " + reason +
                "; the level is left out");
  };
  const bool read_through = for_each_line(text, [&](int line_number, std::string_view record) {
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
    if (fields[1].size() >= kMaxFieldBytes || fields[2].size() >= kMaxFieldBytes) {
      refuse(line_number, "the record is longer than a level field can be (4 GiB)");
      return true;
    }
    if (casing == Casing::AllButId) {
      char* const letters = text.data() + (fields[1].data() - text.data());
      lower_in_place(letters, letters + (fields[2].data() + fields[2].size() - fields[1].data()));
    }
    GameData level;
    level.LvID = fields[0];
    level.Letters = WordList(fields[1]);
    read_answers(without_trailing_cr(fields[2]), level);
    // A record that can never be won is left out (the rest of the file still loads): a player
    // sent to it would face a board that no swipe can finish.
    if (const std::string reason = UnplayableReason(level); !reason.empty()) {
      refuse(line_number, reason);
      return true;
    }
    table.append(level);
    return true;
  });
  table.index_appended();  // the records before a stop stay findable
  if (refused > kRefusalLinesPerFile)
    log.error("DataManager = " + std::string(file) + ": " + std::to_string(refused) +
              " unplayable levels left out in all (the first " + std::to_string(kRefusalLinesPerFile) +
              " are named above)");
  return read_through;
}

bool load_extra_words(const DataManager::TextLoader& load_text, Tables& t, engine::Log& log) {
  std::optional<std::string> text = load_or_report(load_text, DataManager::kExtraWordsFile, log);
  if (!text) return false;
  if (!t.extra_words.append(std::move(*text))) {
    log.error("DataManager = data file \"" + std::string(DataManager::kExtraWordsFile) +
              "\" is larger than the dictionary can hold (4 GiB); level data loading stops here");
    return false;
  }
  t.extra_words_read = true;
  if (!t.extra_words.has_words())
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
  std::string word(without_trailing_cr(entry));
  lower_in_place(word.data(), word.data() + word.size());
  return word;
}

bool DataManager::HasDictionaryWords() { return tables().extra_words.has_words(); }

bool DataManager::ExtraWordsRead() { return tables().extra_words_read; }

bool DataManager::IsDictionaryWord(std::string_view word) { return tables().extra_words.contains(word); }

const GameData* DataManager::GetGameData(std::string_view id) {
  const Tables& t = tables();
  return (DailyState::Bo_DailyChallenge ? t.daily_levels : t.levels).find(id);
}

const GameData* DataManager::GetRegularGameData(std::string_view id) { return tables().levels.find(id); }

const std::vector<GameData>& DataManager::List_GameData() { return tables().levels.records(); }
const std::vector<GameData>& DataManager::List_DailyGameData() { return tables().daily_levels.records(); }
const ExtraWordList& DataManager::Arry_ExtraWords() { return tables().extra_words; }
const std::vector<std::int32_t>& DataManager::LvCount() { return tables().lv_count; }

void DataManager::Clear() {
  Tables& t = tables();
  t.levels.clear();
  t.daily_levels.clear();
  t.extra_words.clear();
  t.lv_count.clear();
  t.extra_words_read = false;
}

}  // namespace wordwheel
