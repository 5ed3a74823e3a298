#pragma once
// What the level panel says to a player who does not see the board (through the world's
// engine::Announcer, when the front end provides one): the level as it opens, each judged word,
// each hint, and the win. Words are said in capitals and the wheel's letters one by one, so a
// screen reader spells them ("S T A R E D") instead of guessing a pronunciation.
//
//   LevelOpened({.shown_number = 12}, letters, 9, 0)  "Level 12, 6 letters: S T A R E D, 9 words to find"
//   WordFound("stare")                                "STARE found"
//   HintShown("stare", 2)                             "Hint: letter 2 of a 5-letter word is T, so far S T"
#include <string>
#include <string_view>

#include "src/core/level/word_list.h"

namespace engine {
class Component;
}

namespace wordwheel {

// Which level is opening: a regular level by the number the player sees, or a daily puzzle by its
// place in the day (1 to 5) and its date.
struct SpokenLevel {
  int shown_number = 0;  // regular levels
  bool daily = false;
  int daily_puzzle = 0;  // 1..5
  int daily_month = 0;   // 1..12
  int daily_day = 0;
};

namespace announcements {

inline constexpr std::string_view kNotAWord = "not a word";
inline constexpr std::string_view kBonusWord = "bonus word";
inline constexpr std::string_view kAlreadyFound = "already found";

// A regular level counts the words left of all of them; a daily puzzle the points left of its
// target ("Daily puzzle 2 of 5, March 15, 4 letters: T E A M, 60 points to score"). A board laid
// out again with finds on it says what is left ("5 of 9 words left to find").
std::string LevelOpened(const SpokenLevel& level, const WordList& letters, int to_find, int found);
std::string WordFound(std::string_view word);
// A hint showed letter `position` (from 1) of `word`; the letters up to it now show.
std::string HintShown(std::string_view word, int position);
// A hint filled the last letters of `word` but one, which completes it.
std::string HintCompleted(std::string_view word);
std::string LevelCleared(const SpokenLevel& level);

// Says `text` through the announcer of `part`'s world; nothing when the world has none.
void Say(const engine::Component& part, std::string_view text);

}  // namespace announcements
}  // namespace wordwheel
