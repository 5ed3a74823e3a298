/*
 * Checks the targets that target_for computes from a chapter and a level number: wheel size, range
 * of answers and how rare the words may be. Fixed values are expected at both ends of the shipped
 * chapters, and sweeps in between and beyond hold the targets to the limits in content_rules.h.
 * The last test compares neighbouring chapters, which the limits alone would not cover. No files
 * or shared state are involved.
 */
#include "tools/levelgen/difficulty_curve.h"

#include <gtest/gtest.h>

#include "tools/levelgen/content_rules.h"

namespace levelgen {
namespace {

TEST(DifficultyCurve, FirstChapterTeachesWithThreeLettersAndTwoOrThreeCommonWords) {
  for (int level = 1; level <= 5; ++level) {
    const LevelTarget t = target_for({1, level});
    EXPECT_EQ(t.wheel_letters, 3u);
    EXPECT_EQ(t.min_answers, 2u);
    EXPECT_EQ(t.max_answers, 3u);
    EXPECT_EQ(t.max_list_size, 10);
  }
}

TEST(DifficultyCurve, EndsOnSevenLetterWheelsWithSixteenAnswers) {
  const LevelTarget t = target_for({kRegularChapters, 5});
  EXPECT_EQ(t.wheel_letters, 7u);
  EXPECT_EQ(t.max_answers, 16u);
  EXPECT_DOUBLE_EQ(t.ideal_answers, 16.0);
}

TEST(DifficultyCurve, EveryTargetFitsTheBoard) {
  for (int chapter = 1; chapter <= kRegularChapters + 100; ++chapter)
    for (int level = 1; level <= 5; ++level) {
      const LevelTarget t = target_for({chapter, level});
      SCOPED_TRACE(format_level_id({chapter, level}));
      ASSERT_GE(t.wheel_letters, kMinWheelLetters);
      ASSERT_LE(t.wheel_letters, kMaxWheelLetters);
      // The first chapter has a lower minimum of its own, as its boards may hold only two words.
      ASSERT_GE(t.min_answers, chapter == 1 ? kFirstChapterMinAnswers : kRegularMinAnswers);
      ASSERT_LE(t.max_answers, kRegularMaxAnswers);
      ASSERT_LE(t.min_answers, t.max_answers);
      // The next test demands at least this size past the shipped chapters, so for the first
      // hundred of those it must be exactly kAnswerMaxListSize.
      ASSERT_LE(t.max_list_size, kAnswerMaxListSize);
    }
}

TEST(DifficultyCurve, PastTheShippedChaptersWheelsAndWordListsGrowUpToFiveThousandChapters) {
  for (int chapter = kRegularChapters + 1; chapter <= 5000; ++chapter)
    for (int level = 1; level <= 5; ++level) {
      const LevelTarget t = target_for({chapter, level});
      SCOPED_TRACE(format_level_id({chapter, level}));
      ASSERT_GE(t.wheel_letters, 7u);
      ASSERT_LE(t.wheel_letters, kMaxWheelLetters);
      ASSERT_LE(t.max_answers, kRegularMaxAnswers);
      ASSERT_LE(t.min_answers, t.max_answers);
      ASSERT_LE(t.max_list_size, kBroadAnswerMaxListSize);
      ASSERT_GE(t.max_list_size, kAnswerMaxListSize);
    }
  EXPECT_EQ(target_for({kRegularChapters, 5}).wheel_letters, 7u);
  // Level 1 is taken on purpose: its eight letters show that the ordinary wheel has grown, not
  // just a chapter's finale.
  EXPECT_EQ(target_for({5000, 1}).wheel_letters, 8u);
}

TEST(DifficultyCurve, RisesGently) {
  // From one chapter to the next the ordinary wheel (level 1) grows by one letter at most, the
  // answers asked of one wheel size never fall, and common words never get commoner again.
  for (int chapter = 2; chapter <= kRegularChapters; ++chapter) {
    const LevelTarget before = target_for({chapter - 1, 1});
    const LevelTarget now = target_for({chapter, 1});
    SCOPED_TRACE(chapter);
    ASSERT_LE(now.wheel_letters, before.wheel_letters + 1);
    ASSERT_GE(now.wheel_letters, before.wheel_letters);
    // When the wheel grows, the number of answers may drop back, so it is compared only between
    // wheels of one size.
    if (now.wheel_letters == before.wheel_letters) {
      ASSERT_GE(now.ideal_answers, before.ideal_answers);
    }
    ASSERT_GE(now.max_list_size, before.max_list_size);
    // A chapter's finale is at most one letter bigger than its other levels.
    ASSERT_LE(target_for({chapter, 5}).wheel_letters, now.wheel_letters + 1);
  }
}

}  // namespace
}  // namespace levelgen
