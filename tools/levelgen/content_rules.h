#pragma once
// The rules the shipped content keeps, shared by the generator (which makes content that keeps
// them) and the validator (which proves that the files on disk do). Word commonness is a SCOWL
// list size: 10 is the most common English, 35 still everyday, 60 broad.
#include <array>
#include <cstddef>

#include "src/core/daily_points.h"

namespace levelgen {

// Level answers come from common words only; the extra-word dictionary is broader. Past the
// shipped chapters, where the everyday letter sets run out, answers may come from the whole
// dictionary's lists (still only words a meaning card explains).
inline constexpr int kAnswerMaxListSize = 35;
inline constexpr int kBroadAnswersFromChapter = 2101;
inline constexpr int kDictionaryMaxListSize = 60;
inline constexpr std::size_t kDictionaryMinLength = 2;
inline constexpr std::size_t kDictionaryMaxLength = 8;
inline constexpr int kBroadAnswerMaxListSize = 60;
// A word of the rarest lists that no meaning card can explain ("ahchoo", "bevvies") is left out
// of the dictionary: no player expects it, and one who finds it could not learn what it means.
inline constexpr int kUnexplainedDroppedFromListSize = 55;

// Regular levels. The board shows at most 16 answers in two columns; the first chapter teaches
// the game with two or three words.
inline constexpr std::size_t kRegularMinAnswerLength = 3;
inline constexpr std::size_t kRegularMinAnswers = 3;
inline constexpr std::size_t kFirstChapterMinAnswers = 2;
inline constexpr std::size_t kRegularMaxAnswers = 16;
inline constexpr std::size_t kRegularLevelsPerChapter = 5;
inline constexpr int kRegularChapters = 2000;
// No word is an answer in more than 1 % of the regular levels, so the commonest short words do
// not fill every board; a set of fewer than 2,000 levels may still use each word 20 times.
inline constexpr int kAnswerUsesPerHundredLevels = 1;
inline constexpr int kAnswerUseFloor = 20;
constexpr int max_answer_uses(std::size_t levels) {
  const int share = static_cast<int>(levels / 100) * kAnswerUsesPerHundredLevels;
  return share > kAnswerUseFloor ? share : kAnswerUseFloor;
}
inline constexpr std::size_t kMinWheelLetters = 3;
inline constexpr std::size_t kMaxWheelLetters = 8;  // eight only past the shipped chapters

// Daily puzzles: answers of two letters count too, and a puzzle is won on points.
inline constexpr std::size_t kDailyMinAnswerLength = 2;

// Points of one daily answer by its length; lengths without a value score nothing.
constexpr int daily_points_for_length(std::size_t length) { return wordwheel::DailyPointsForLength(length); }

// A group of daily puzzles: ids "<chapter>_1" to "<chapter>_<puzzle_count>", wheels of
// `chapter` letters, and the highest target score a puzzle of the group can be given.
struct DailyGroup {
  int chapter = 0;
  int puzzle_count = 0;
  int highest_target = 0;
};
inline constexpr std::array<DailyGroup, 3> kDailyGroups{{{4, 851, 60}, {5, 774, 100}, {6, 470, 120}}};

}  // namespace levelgen
