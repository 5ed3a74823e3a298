#pragma once
// DataManager: the level data store. It reads the packaged level files once, at start-up, and
// then hands out level records by level id for the whole run.
//
// Call order: the game state calls Init once, when the home screen's start gate opens; everything
// else only reads. The tables start empty and are only appended to, so a second Init appends
// every record again (lookups still find the first copy).
//
//   DataManager::Init([&](std::string_view name) { return assets.load_text(name); }, log);
//   if (const GameData* level = DataManager::GetGameData("2_5")) build(*level);
//
// Files, by name through the loader (Assets: assets/data/NAME.txt):
//   "WordsGameData"       regular levels, one record per line: id TAB letters TAB answers, letters
//                         and answers separated by ';'. The whole record is lower-cased.
//   "WordsDailyGameData"  daily-challenge levels, same layout; the id keeps its case, letters and
//                         answers are lower-cased.
//   "ExtraWords"          the extra-word dictionary, kept as raw lines (empty ones and '\r' kept).
//   "chapters"            one line per chapter with its number of levels, chapter 1 first.
// The level and dictionary files' texts are kept whole for the run, lower-cased in place as above: records and dictionary
// entries are views into it, so the tables cost little more than the text itself.
// Records are split at line feeds; empty lines (or lines of only '\r') are skipped; the answers
// field loses its trailing '\r'. Fields after the third are ignored. Lower-casing is ASCII only.
//
// Faults of the shipped data (a missing file, a level record with fewer than three fields, a
// chapter line that is not a whole number above 0) write one error line naming the file and the
// line, and loading stops there: what was read before stays, later files are not read. The game
// keeps running with that; a level id that is in no table simply yields none.
// A level record that could never be won is left out with an error line naming file and line, and
// loading goes on: one with no letters, one with more answers than a board holds
// (GameData::kMaxAnswers), one with an answer that cannot be spelled from its letters (each wheel
// entry used at most once). Past ten such lines a file gets one more line with the total.
// A "WordsGameData" without a single playable level is an error too; the other files are still read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "src/core/game_data.h"
#include "src/core/level/extra_word_list.h"

namespace wordwheel {

class DataManager {
 public:
  // Returns the text of the packaged file `name` (no extension), or nullopt when it is missing.
  using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;

  static constexpr std::string_view kLevelFile = "WordsGameData";
  static constexpr std::string_view kDailyLevelFile = "WordsDailyGameData";
  static constexpr std::string_view kExtraWordsFile = "ExtraWords";
  static constexpr std::string_view kChaptersFile = "chapters";

  // Fills the tables from the four files, in the order above. Errors go to `log`. True when every
  // file was read through and the regular table has a level (records left out as unplayable do
  // not make it false); false when loading stopped or the regular table is empty.
  static bool Init(const TextLoader& load_text, engine::Log& log);

  // The first record, in file order, whose LvID equals `id` exactly: in the daily table while
  // DailyState::Bo_DailyChallenge is set, in the regular table otherwise. Null when none matches.
  // The pointer stays valid until the next Init or Clear; the record it points to (and any copy
  // of it) until the next Clear.
  static const GameData* GetGameData(std::string_view id);
  // The same lookup in the regular table, whatever the daily flag says.
  static const GameData* GetRegularGameData(std::string_view id);

  static const std::vector<GameData>& List_GameData();
  static const std::vector<GameData>& List_DailyGameData();
  static const ExtraWordList& Arry_ExtraWords();
  // Levels of each chapter, chapter 1 first; its size is the number of chapters.
  static const std::vector<std::int32_t>& LvCount();

  // The word a dictionary entry stands for: trailing '\r' removed, ASCII lower-cased. The same
  // conversion serves the stored copy ("Extra" + word) and judging.
  static std::string DictionaryWord(std::string_view entry);
  // True once the dictionary file has been read in this process (even if it held no word); false
  // when loading stopped before it or the file is missing.
  static bool ExtraWordsRead();
  // Whether `word` (lower case) is one of the dictionary's words. Answers the whole dictionary from
  // the moment it is loaded, whatever part of it the stored copy has reached.
  static bool IsDictionaryWord(std::string_view word);
  // Whether the dictionary holds any word (an entry that is more than '\r').
  static bool HasDictionaryWords();

  // Empties every table. For tests and benchmarks, which load more than once per process.
  static void Clear();
};

}  // namespace wordwheel
