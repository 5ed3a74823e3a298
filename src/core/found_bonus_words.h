#pragma once
// FoundBonusWords: the bonus words this player has found, in the order they were found, for the
// bonus-word list.
//
// Whether a word is found stays the mark "Extra" + word (1 = found), which judging and every older
// store rely on. The mark carries no order, so a log beside it keeps one: "BonusWordsFound" (int,
// the number of entries) and "BonusWord" + n (string, n = 1 for the first word found). Judging
// calls Record for each new find; the list reads entries by their place, newest first, so it reads
// only the entries it shows.
//
// Stores of builds before the log have marks and no entries. ListEarlierFinds walks the dictionary
// once (a few hundred words a frame), and puts every marked word without an entry at the front of
// the log, oldest, in dictionary order; "BonusWordsListed" = 1 says the walk is done. Finds made
// while it walks keep their entries and their order after those words.
//
//   FoundBonusWords::Record("tea");                       // with "Extratea" = 1
//   FoundBonusWords::Count();                             // 1
//   FoundBonusWords::NewestFirst(0);                      // "tea"
#include <string>
#include <string_view>

#include "engine/routine/routine.h"

namespace wordwheel {

class FoundBonusWords {
 public:
  static constexpr std::string_view kCountKey = "BonusWordsFound";
  static constexpr std::string_view kEntryPrefix = "BonusWord";
  static constexpr std::string_view kListedKey = "BonusWordsListed";
  // Dictionary words whose marks the walk reads in one frame.
  static constexpr int kWordsPerFrame = 400;

  // Appends `word` (lower case) as the newest find. The caller stores its mark.
  static void Record(std::string_view word);
  static int Count();
  // The entry at `index` counted from the newest (0); empty outside 0 .. Count() - 1.
  static std::string NewestFirst(int index);

  // The walk over the dictionary for marks an older build stored without an entry. Does nothing
  // once "BonusWordsListed" is stored, or while the dictionary holds no word.
  static engine::Routine ListEarlierFinds();

 private:
  static std::string EntryKey(int n);
};

}  // namespace wordwheel
