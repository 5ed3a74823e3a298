#include "tools/crossword/level_creater.h"

#include <gtest/gtest.h>

#include <set>

namespace crossword {
namespace {

using engine::Vec2;
using Words = LevelCreater::Words;

LevelData answers(const std::string& text) { return LevelData("1_1", "", text); }

std::set<std::size_t> crossing_letters(const Words& word) {
  std::set<std::size_t> letters;
  for (const auto& [letter, other] : word.binded) letters.insert(letter);
  return letters;
}

class LevelCreaterTest : public testing::Test {
 protected:
  LevelCreater creater;
};

TEST_F(LevelCreaterTest, StoneToneAndSetCrossWithoutNeighbouringCrossings) {
  ASSERT_TRUE(creater.Create(answers("stone;tone;set")));
  const auto& w = creater.words();
  ASSERT_EQ(w.size(), 3u);
  EXPECT_TRUE(w[0].ish);
  EXPECT_EQ(w[0].startPos, (Vec2{0, 0}));
  // tone hangs from the second letter of stone.
  EXPECT_FALSE(w[1].ish);
  EXPECT_EQ(w[1].startPos, (Vec2{1, 0}));
  // set may not use the s of stone, next to that crossing, so its e sits on stone's last letter.
  EXPECT_FALSE(w[2].ish);
  EXPECT_EQ(w[2].startPos, (Vec2{4, 1}));
  EXPECT_EQ(crossing_letters(w[0]), (std::set<std::size_t>{1, 4}));
  EXPECT_EQ(w[0].binded.at(1), 1u);
  EXPECT_EQ(w[0].binded.at(4), 2u);
  EXPECT_EQ(w[1].binded.at(0), 0u);
  EXPECT_EQ(w[2].binded.at(1), 0u);
}

TEST_F(LevelCreaterTest, NeitherNeighbourOfACrossingTakesAnother) {
  struct Case {
    std::string answers;
    Vec2 third_start;
  };
  // tone holds stone's letter 1: set may not take letter 0, ode may not take letter 2; both fall
  // back to the e at the end.
  const Case cases[] = {{"stone;tone;set", {4, 1}}, {"stone;tone;ode", {4, 2}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(creater.Create(answers(c.answers))) << c.answers;
    EXPECT_EQ(creater.words()[2].startPos, c.third_start) << c.answers;
    EXPECT_EQ(creater.words()[2].binded.at(creater.words()[2].letters.find('e')), 0u) << c.answers;
  }
}

TEST_F(LevelCreaterTest, TilesAreFortyUnitsApartWithTwoTilesOnEachCrossing) {
  ASSERT_TRUE(creater.Create(answers("stone;tone;set")));
  struct Expected {
    char letter;
    Vec2 at;
  };
  const Expected expected[] = {
      {'s', {0, 0}},    {'t', {40, 0}},   {'o', {80, 0}},    {'n', {120, 0}},   {'e', {160, 0}},  // stone
      {'t', {40, 0}},   {'o', {40, -40}}, {'n', {40, -80}},  {'e', {40, -120}},                   // tone
      {'s', {160, 40}}, {'e', {160, 0}},  {'t', {160, -40}},                                      // set
  };
  const auto& tiles = creater.level();
  ASSERT_EQ(tiles.size(), std::size(expected));
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i].letter, expected[i].letter) << "tile " << i;
    EXPECT_EQ(tiles[i].anchored_position, expected[i].at) << "tile " << i;
  }
}

TEST_F(LevelCreaterTest, AWordWhoseOnlyPartnerIsPlacedLaterStaysUnplacedAndNothingIsShown) {
  // dry shares no letter with planet; trendy takes it, but only after dry's turn has passed.
  EXPECT_FALSE(creater.Create(answers("planet;dry;trendy")));
  EXPECT_TRUE(creater.level().empty());
  const auto& w = creater.words();
  EXPECT_TRUE(w[0].inited);
  EXPECT_FALSE(w[1].inited);
  EXPECT_TRUE(w[1].binded.empty());
  EXPECT_TRUE(w[2].inited);

  // The same answers in the other order all find a place.
  ASSERT_TRUE(creater.Create(answers("planet;trendy;dry")));
  EXPECT_EQ(creater.words()[1].startPos, (Vec2{3, 3}));
  EXPECT_TRUE(creater.words()[2].ish);
  EXPECT_EQ(creater.words()[2].startPos, (Vec2{2, 2}));
}

TEST_F(LevelCreaterTest, AWordWithTwoCrossingsTakesNoMore) {
  // sun could cross garden's free last letter, but garden already holds gym and red.
  EXPECT_FALSE(creater.Create(answers("garden;gym;red;sun")));
  const auto& w = creater.words();
  EXPECT_EQ(crossing_letters(w[0]), (std::set<std::size_t>{0, 2}));
  EXPECT_FALSE(w[3].inited);
  EXPECT_TRUE(w[3].binded.empty());

  ASSERT_TRUE(creater.Create(answers("garden;gym;sun")));
  EXPECT_EQ(creater.words()[2].startPos, (Vec2{5, 2}));
}

TEST_F(LevelCreaterTest, APairThatWouldOverlapAPlacedWordIsUndoneAndTheNextPairIsTried) {
  // dek's d would hang from abcde's d straight through fyghi's h; its e on abcde's e fits.
  ASSERT_TRUE(creater.Create(answers("abcde;bxyz;fyghi;dek")));
  const auto& w = creater.words();
  EXPECT_TRUE(w[2].ish);
  EXPECT_EQ(w[2].startPos, (Vec2{0, -2}));
  EXPECT_FALSE(w[3].ish);
  EXPECT_EQ(w[3].startPos, (Vec2{4, 1}));
  // Nothing is left of the refused crossing on either word.
  EXPECT_EQ(crossing_letters(w[0]), (std::set<std::size_t>{1, 4}));
  EXPECT_EQ(crossing_letters(w[3]), (std::set<std::size_t>{1}));
}

TEST_F(LevelCreaterTest, ASharedCellCountsAsOverlapEvenWhenItHoldsTheSameLetter) {
  // dqh hung from abcde's d would end on fyghi's h, and hung from that h it would start on
  // abcde's d: both times the letters agree, both times it is a cell shared with a word it does
  // not cross, so dqh finds no place.
  EXPECT_FALSE(creater.Create(answers("abcde;bxyz;fyghi;dqh")));
  const auto& w = creater.words();
  EXPECT_TRUE(w[2].inited);
  EXPECT_FALSE(w[3].inited);
  EXPECT_TRUE(w[3].binded.empty());
  EXPECT_EQ(crossing_letters(w[0]), (std::set<std::size_t>{1}));
  EXPECT_EQ(crossing_letters(w[2]), (std::set<std::size_t>{1}));
}

TEST_F(LevelCreaterTest, TheFirstOfEquallyLongAnswersLiesAtTheOrigin) {
  ASSERT_TRUE(creater.Create(answers("net;tone;note")));
  const auto& w = creater.words();
  EXPECT_TRUE(w[1].ish);
  EXPECT_EQ(w[1].startPos, (Vec2{0, 0}));
  EXPECT_FALSE(w[0].ish);
  EXPECT_EQ(w[0].startPos, (Vec2{0, 2}));
}

TEST_F(LevelCreaterTest, ANewLevelDropsTheTilesOfTheLastOneEvenWhenItCannotBeLaidOut) {
  ASSERT_TRUE(creater.Create(answers("stone;tone;set")));
  ASSERT_FALSE(creater.level().empty());
  EXPECT_FALSE(creater.Create(answers("planet;dry;trendy")));
  EXPECT_TRUE(creater.level().empty());
  EXPECT_EQ(creater.words().size(), 3u);
  EXPECT_EQ(creater.words()[0].letters, "planet");
}

TEST_F(LevelCreaterTest, ALevelWithoutAnswersHasNothingToShow) {
  ASSERT_TRUE(creater.Create(answers("stone;tone;set")));
  EXPECT_FALSE(creater.Create(answers(";;")));
  EXPECT_TRUE(creater.words().empty());
  EXPECT_TRUE(creater.level().empty());
}

TEST_F(LevelCreaterTest, ASingleAnswerIsLaidOutAlone) {
  ASSERT_TRUE(creater.Create(answers("tone")));
  EXPECT_EQ(creater.level().size(), 4u);
  EXPECT_EQ(creater.level().back().anchored_position, (Vec2{120, 0}));
}

}  // namespace
}  // namespace crossword
