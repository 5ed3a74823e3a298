/*
 * Builds the sentences for a screen reader out of small helpers for capitals, spelling, counting
 * and level names, and hands finished text to the world's announcer. The builders are pure
 * functions that return strings, and only Say touches the engine, so wording can be changed or
 * tested without a world.
 */
#include "src/screens/level/level_announcements.h"

#include <algorithm>
#include <cctype>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/announcer.h"
#include "src/core/calendar_names.h"

namespace wordwheel::announcements {
namespace {

std::string SpokenCapitals(std::string_view word) {
  std::string out(word);
  // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
  // hence the cast through unsigned char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "S T A R E D": one letter at a time, as a screen reader should say them.
template <class Letters>
std::string SpelledOut(const Letters& letters) {
  std::string out;
  for (auto letter : letters) {
    if (!out.empty()) out += ' ';
    out += SpokenCapitals(std::string_view(&letter, 1));
  }
  return out;
}

std::string SpelledLetters(const WordList& letters) {
  std::string out;
  for (std::string_view letter : letters) {
    if (!out.empty()) out += ' ';
    out += SpokenCapitals(letter);
  }
  return out;
}

// Only a count of exactly 1 takes the singular, so 0 gives "0 words".
std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string LevelName(const SpokenLevel& level) {
  if (!level.daily) return "Level " + std::to_string(level.shown_number);
  std::string name = "Daily puzzle " + std::to_string(level.daily_puzzle) + " of 5";
  const std::string_view month = MonthName(level.daily_month);
  // The date is added only when month and day are both usable; otherwise the name ends after "of
  // 5".
  if (level.daily_month >= 1 && !month.empty() && level.daily_day >= 1)
    name += ", " + std::string(month) + " " + std::to_string(level.daily_day);
  return name;
}

}  // namespace

std::string LevelOpened(const SpokenLevel& level, const WordList& letters, int to_find, int found) {
  std::string text = LevelName(level) + ", " + Counted(static_cast<int>(letters.size()), "letter", "letters") +
                     ": " + SpelledLetters(letters) + ", ";
  // Clamped at both ends: 9 to find with 4 found leaves 5, 12 found leaves 0, and a negative count
  // is treated as none. The noun follows the total, not the rest, giving "1 of 9 words".
  const int left = std::max(0, to_find - std::max(0, found));
  if (level.daily)
    text += found > 0 ? std::to_string(left) + " of " + Counted(to_find, "point", "points") + " left to score"
                      : Counted(to_find, "point", "points") + " to score";
  else
    text += found > 0 ? std::to_string(left) + " of " + Counted(to_find, "word", "words") + " left to find"
                      : Counted(to_find, "word", "words") + " to find";
  return text;
}

std::string WordFound(std::string_view word) { return SpokenCapitals(word) + " found"; }

std::string HintShown(std::string_view word, int position) {
  const int length = static_cast<int>(word.size());
  // Position 0 becomes 1, and 9 in a five-letter word becomes 5. The upper bound is at least 1
  // because clamp needs ordered bounds; an empty word then gives at = 1, and substr(0, 1) is
  // simply empty.
  const int at = std::clamp(position, 1, std::max(1, length));
  return "Hint: letter " + std::to_string(at) + " of a " + std::to_string(length) + "-letter word is " +
         SpokenCapitals(word.substr(static_cast<std::size_t>(at - 1), 1)) + ", so far " +
         SpelledOut(word.substr(0, static_cast<std::size_t>(at)));
}

std::string HintCompleted(std::string_view word) { return "Hint: " + WordFound(word); }

std::string LevelCleared(const SpokenLevel& level) { return LevelName(level) + " cleared"; }

void Say(const engine::Component& part, std::string_view text) {
  const engine::World* world = part.game_object().world();
  if (!world) return;
  if (auto* announcer = world->find_service<engine::Announcer>()) announcer->announce(text);
}

}  // namespace wordwheel::announcements
