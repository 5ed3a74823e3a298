/*
 * Turns a level id into the targets a level is chosen by. The wheel size comes first, from the
 * chapter and the level's place in it; that size then picks the ramp that sets the ideal answer
 * count, which is widened into a range. Nothing is kept between calls, so an id gives the same
 * target whatever was asked before.
 */
#include "tools/levelgen/difficulty_curve.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/content_rules.h"

namespace levelgen {
namespace {

// A band of chapters whose wheels have `base` letters; from `finale_from` on, the last level of
// each chapter has one letter more.
struct SizeBand {
  int first_chapter;
  int finale_from;
  std::size_t base;
};
// Rows must rise by first_chapter, because the lookup keeps the last row that matches. A
// finale_from of 1 << 30 puts finales out of reach for that row.
constexpr SizeBand kSizeBands[] = {
    {1, 1 << 30, 3},
    {2, 20, 4},
    {25, 341, 5},
    {381, 1001, 6},
    {1201, 2101, 7},
    {3001, 1 << 30, 8},
};

// How the ideal number of answers grows for wheels of one size: from `from_answers` at
// `from_chapter` to `to_answers` at `to_chapter`, flat after.
struct AnswerRamp {
  std::size_t wheel_letters;
  int from_chapter;
  double from_answers;
  int to_chapter;
  double to_answers;
};
constexpr AnswerRamp kAnswerRamps[] = {
    {3, 1, 2.5, 1, 2.5},
    {4, 2, 3.0, 24, 5.5},
    {5, 20, 4.0, 380, 9.5},
    {6, 341, 6.0, 1200, 14.0},
    {7, 1001, 10.0, 1800, 16.0},
    {8, 2101, 12.0, 5000, 16.0},
};

std::size_t wheel_letters_for(LevelId id) {
  const SizeBand* band = &kSizeBands[0];
  for (const SizeBand& b : kSizeBands)
    if (id.chapter >= b.first_chapter) band = &b;
  const bool finale = id.level == static_cast<int>(kRegularLevelsPerChapter) && id.chapter >= band->finale_from;
  return band->base + (finale ? 1 : 0);
}

double ideal_answers_for(std::size_t letters, int chapter) {
  for (const AnswerRamp& r : kAnswerRamps) {
    if (r.wheel_letters != letters) continue;
    if (chapter <= r.from_chapter) return r.from_answers;
    if (chapter >= r.to_chapter) return r.to_answers;
    // Chapter 200 on five letters is halfway from 20 to 380, so it gets 4.0 + 0.5 * 5.5 = 6.75.
    // The end checks above also keep the three-letter row, whose two chapters are equal, from
    // dividing by zero.
    const double t = static_cast<double>(chapter - r.from_chapter) / (r.to_chapter - r.from_chapter);
    return r.from_answers + t * (r.to_answers - r.from_answers);
  }
  return static_cast<double>(kRegularMaxAnswers);
}

}  // namespace

LevelTarget target_for(LevelId id) {
  LevelTarget t;
  t.wheel_letters = wheel_letters_for(id);
  t.ideal_answers = ideal_answers_for(t.wheel_letters, id.chapter);
  if (id.chapter == 1) {
    t.min_answers = kFirstChapterMinAnswers;
    t.max_answers = 3;
  } else {
    // An ideal of 6.75 rounds to 7 and asks for 6 to 8 answers, before the regular limits clamp
    // either end.
    const auto rounded = static_cast<std::size_t>(std::lround(t.ideal_answers));
    t.min_answers = std::max(kRegularMinAnswers, rounded - 1);
    t.max_answers = std::min(kRegularMaxAnswers, rounded + 1);
  }
  t.max_list_size = id.chapter <= 12                       ? 10
                    : id.chapter <= 100                    ? 20
                    : id.chapter < kBroadAnswersFromChapter ? kAnswerMaxListSize
                                                           : kBroadAnswerMaxListSize;
  t.rare_word_cost = id.chapter <= 300 ? 1.0 : id.chapter <= 1000 ? 0.5 : 0.3;
  return t;
}

}  // namespace levelgen
