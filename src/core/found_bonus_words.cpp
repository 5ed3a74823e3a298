/*
 * Keeps an ordered log of found words in PlayerPrefs, with entries numbered from 1 up to a stored
 * count that every read starts from. New finds go on at the end, while a routine spread over
 * frames rewrites the numbering once to put older marked words in front.
 */
#include "src/core/found_bonus_words.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/routine/routine_runner.h"
#include "src/core/data_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"

namespace wordwheel {

std::string FoundBonusWords::EntryKey(int n) { return std::string(kEntryPrefix) + std::to_string(n); }

void FoundBonusWords::Record(std::string_view word) {
  const int n = SaturatingAdd(Count(), 1);
  PlayerPrefs::SetString(EntryKey(n), word);
  // Stored after the entry, so the count does not cover a number whose word is still unwritten.
  PlayerPrefs::SetInt(kCountKey, n);
}

// A negative stored count reads as 0, which also keeps the size cast in the walk from turning
// huge.
int FoundBonusWords::Count() { return std::max(PlayerPrefs::GetInt(kCountKey, 0), 0); }

std::string FoundBonusWords::NewestFirst(int index) {
  const int count = Count();
  if (index < 0 || index >= count) return {};
  // With 3 entries, index 0 reads entry 3 and index 2 reads entry 1.
  return PlayerPrefs::GetString(EntryKey(count - index));
}

engine::Routine FoundBonusWords::ListEarlierFinds() {
  if (PlayerPrefs::GetInt(kListedKey, 0) == 1 || !DataManager::HasDictionaryWords()) co_return;
  const ExtraWordList& entries = DataManager::Arry_ExtraWords();
  std::vector<std::string> earlier;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string word = DataManager::DictionaryWord(entries[i]);
    // Entries that become equal once lower-cased are taken only once.
    if (!word.empty() && PlayerPrefs::GetInt("Extra" + word, 0) != 0 && seen.insert(word).second)
      earlier.push_back(std::move(word));
    if ((i + 1) % kWordsPerFrame == 0) co_await engine::next_frame();
  }
  // The log as it stands now, finds made during the walk included: those keep their entries.
  const int count = Count();
  // There is no pause from here on, so no find made between frames can fall between reading the
  // log and renumbering it.
  std::vector<std::string> logged;
  logged.reserve(static_cast<std::size_t>(count));
  std::unordered_set<std::string> in_log;
  for (int n = 1; n <= count; ++n) {
    logged.push_back(PlayerPrefs::GetString(EntryKey(n)));
    in_log.insert(logged.back());
  }
  std::vector<std::string> merged;
  for (std::string& word : earlier)
    if (!in_log.contains(word)) merged.push_back(std::move(word));
  if (!merged.empty()) {
    merged.insert(merged.end(), logged.begin(), logged.end());
    // Two earlier words and three logged ones become entries 1 to 2 and 3 to 5.
    for (std::size_t i = 0; i < merged.size(); ++i)
      PlayerPrefs::SetString(EntryKey(static_cast<int>(i + 1)), merged[i]);
    PlayerPrefs::SetInt(kCountKey, static_cast<int>(merged.size()));
  }
  // Set last, so a walk cut short during its pauses starts over.
  PlayerPrefs::SetInt(kListedKey, 1);
}

}  // namespace wordwheel
