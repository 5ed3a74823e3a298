/*
 * Drives TestCross, which steps through a list of levels and has a LevelCreater lay out each one.
 * Text typed for the level number and the wait is checked and stored first; showing a level is a
 * separate call, made once or by a timed run that Advance moves forward with seconds given by the
 * test. A callback reports each level shown, and the tests compare those reports with index(),
 * input() and the tiles in the creater.
 */
#include "tools/crossword/test_cross.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

class TestCrossTest : public testing::Test {
 protected:
  // cross is built with creater, so creater must stay declared before it. Of the three levels the
  // last cannot be laid out, which gives the callback both outcomes to check.
  TestCrossTest()
      : cross(creater,
              {LevelData("1_1", "s;t;o;n;e", "stone;tone;set"), LevelData("1_2", "a;r;t", "art;rat;tar"),
               LevelData("1_3", "p;l;a;n;e;t;d;r;y", "planet;dry;trendy")}) {
    cross.on_level_shown([this](std::size_t index, const LevelData& level, bool laid_out) {
      shown.push_back(index);
      // Compares addresses: the callback must be handed the entry of the list itself, not a copy.
      EXPECT_EQ(&level, &cross.datas()[index]);
      // At the time of the report the creater already holds this level's result, and tiles are
      // there exactly when it was laid out.
      EXPECT_EQ(laid_out, !creater.level().empty());
    });
  }

  LevelCreater creater;
  TestCross cross;
  std::vector<std::size_t> shown;
};

TEST_F(TestCrossTest, StartShowsTheFirstLevelAndWritesItsNumber) {
  EXPECT_TRUE(cross.Start().accepted);
  EXPECT_EQ(shown, (std::vector<std::size_t>{0}));
  EXPECT_EQ(cross.input(), "1");
  EXPECT_EQ(creater.level().size(), 12u);
}

TEST_F(TestCrossTest, ATypedLevelNumberIsShownOnCreate) {
  ASSERT_TRUE(cross.SetIndex("3").accepted);
  // SetIndex only stores the choice; nothing is shown until CreatLevel. The typed number counts
  // from 1 and the index from 0, so "3" gives 2.
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(cross.index(), 2u);
  EXPECT_TRUE(cross.CreatLevel().accepted);
  EXPECT_EQ(shown, (std::vector<std::size_t>{2}));
  // planet;dry;trendy leaves dry out: nothing is shown.
  EXPECT_TRUE(creater.level().empty());
}

TEST_F(TestCrossTest, TextThatIsNotAWholeNumberInRangeIsRefusedAndTheOldValueKept) {
  ASSERT_TRUE(cross.SetIndex("2").accepted);
  ASSERT_TRUE(cross.SetTime("4").accepted);
  // With three levels "4" is just past the range. A sign, a fraction, an exponent, an inner space
  // and a number too long for an integer are all refused.
  for (const char* text : {"0", "4", "-1", "+2", "1.5", "2 3", "two", "", "1e1", "99999999999999999999999"}) {
    const Outcome level = cross.SetIndex(text);
    EXPECT_FALSE(level.accepted) << text;
    EXPECT_EQ(level.message, "level number \"" + std::string(text) + "\" is not a whole number from 1 to 3");
    EXPECT_EQ(cross.index(), 1u);
    // The text goes back to the last accepted one together with the value.
    EXPECT_EQ(cross.input(), "2");
  }
  for (const char* text : {"-1", "3601", "0.5", "", "x", "1_000"}) {
    const Outcome time = cross.SetTime(text);
    EXPECT_FALSE(time.accepted) << text;
    EXPECT_EQ(time.message,
              "seconds between levels \"" + std::string(text) + "\" is not a whole number from 0 to 3600");
    EXPECT_EQ(cross.waittime(), 4);
    EXPECT_EQ(cross.time(), "4");
  }
  // Spaces around the number and a leading zero are accepted, and 0 is a valid wait though no
  // valid level.
  EXPECT_TRUE(cross.SetTime(" 0 ").accepted);
  EXPECT_EQ(cross.waittime(), 0);
  EXPECT_TRUE(cross.SetIndex("03").accepted);
  EXPECT_EQ(cross.index(), 2u);
}

TEST_F(TestCrossTest, TheTimedRunShowsOneLevelPerWaitAndEndsPastTheLastOne) {
  ASSERT_TRUE(cross.SetTime("2").accepted);
  cross.CreatLevelBySecond();
  // The first level appears at once, before any wait has passed.
  EXPECT_EQ(shown, (std::vector<std::size_t>{0}));
  EXPECT_EQ(cross.input(), "1");
  cross.Advance(1.5);
  EXPECT_EQ(shown.size(), 1u);
  // Time adds up over calls: 1.5 of 2 seconds leave 0.5, and the next call of 0.5 completes the
  // wait exactly.
  EXPECT_DOUBLE_EQ(cross.seconds_until_next(), 0.5);
  cross.Advance(0.5);
  EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(cross.input(), "2");
  // A long frame still moves on by one level only.
  cross.Advance(10);
  EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2}));
  // The last level is on show, but the run ends only after its wait has passed as well.
  EXPECT_TRUE(cross.IsCreatingBySecond());
  cross.Advance(2);
  EXPECT_FALSE(cross.IsCreatingBySecond());
  // The index has gone one past the last entry, 3 in a list of 0 to 2, which is why the message
  // below speaks of level 4.
  EXPECT_EQ(cross.index(), 3u);
  EXPECT_EQ(cross.seconds_until_next(), 0);

  // Create after the end refuses instead of reading past the list.
  const Outcome after = cross.CreatLevel();
  EXPECT_FALSE(after.accepted);
  EXPECT_EQ(after.message, "there is no level 4: the list has 3 levels");
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(TestCrossTest, ZeroSecondsShowsTheNextLevelAtEachAdvance) {
  ASSERT_TRUE(cross.SetTime("0").accepted);
  ASSERT_TRUE(cross.SetIndex("2").accepted);
  cross.CreatLevelBySecond();
  // With a wait of 0 even an advance of no time brings the next level.
  cross.Advance(0);
  EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2}));
}

TEST_F(TestCrossTest, StopEndsTheTimedRunWhereItIsAndARestartGoesOnFromThere) {
  ASSERT_TRUE(cross.SetTime("1").accepted);
  cross.CreatLevelBySecond();
  cross.StopCreat();
  cross.Advance(5);
  EXPECT_EQ(shown, (std::vector<std::size_t>{0}));
  // During a run the index already points at the level to come, so the restart below shows the
  // second level and not the first again.
  EXPECT_EQ(cross.index(), 1u);

  cross.CreatLevelBySecond();
  EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1}));
  cross.Advance(1);
  EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2}));
  cross.Advance(1);
  EXPECT_FALSE(cross.IsCreatingBySecond());
}

TEST(TestCrossEmpty, AnEmptyListShowsNothingAndSaysSo) {
  LevelCreater creater;
  TestCross cross(creater, {});
  const Outcome start = cross.Start();
  EXPECT_FALSE(start.accepted);
  EXPECT_EQ(start.message, "there are no levels to show");
  // An empty list leaves no valid number, so even 1 is refused.
  EXPECT_FALSE(cross.SetIndex("1").accepted);
  cross.CreatLevelBySecond();
  // The timed run must not stay active when it has no level to begin with.
  EXPECT_FALSE(cross.IsCreatingBySecond());
}

}  // namespace
}  // namespace crossword
