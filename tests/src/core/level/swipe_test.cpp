/*
 * Plays a level with a simulated pointer and checks the word spelled by the swipe, the letters'
 * chosen state and the line drawn behind the finger. Level data is written before PlayLevel, and
 * each pointer move needs a Step before its effect is read.
 */
#include "engine/ui/line_renderer.h"
#include "tests/src/core/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class SwipeTest : public LevelFixture {};

TEST_F(SwipeTest, SlidingBackOntoTheLetterBeforeTheLastTakesTheLastBack) {
  WriteData("WordsGameData", "1_1\ta;b;c;d\tabcd;dcba\n");
  PlayLevel("1_1");
  const std::vector<Letter*> abc = LettersFor("abc");
  PressAndSlide(abc);
  EXPECT_EQ(GameScene::CurrentWords(), "abc");
  pointer.move_to(ScreenOf(*abc[1]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "ab");
  EXPECT_FALSE(abc[2]->Bo_Choose());
  pointer.move_to(ScreenOf(*abc[0]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "a");
  Release();
  // The spelled word is expected to be empty only after the game has run on for a moment, not
  // right at the release.
  RunSeconds(0.2);
  EXPECT_EQ(GameScene::CurrentWords(), "");
}

TEST_F(SwipeTest, SlidingBackOntoALetterTwoStepsBackChangesNothing) {
  WriteData("WordsGameData", "1_1\ta;b;c;d\tabcd;dcba\n");
  PlayLevel("1_1");
  const std::vector<Letter*> abcd = LettersFor("abcd");
  PressAndSlide(abcd);
  // From d, the letter before the last is c, so b is two steps back: it neither undoes d nor gets
  // added a second time.
  pointer.move_to(ScreenOf(*abcd[1]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "abcd");
  Release();
}

TEST_F(SwipeTest, TheLineRunsThroughTheChosenLettersToTheFingerAndGoesAtTheRelease) {
  PlayLevel("1_1");
  const std::vector<Letter*> ca = LettersFor("ca");
  PressAndSlide(ca);
  auto* line = Find("Game/Wheel/LR_Finger")->get_component<engine::LineRenderer>();
  // Two chosen letters and the finger's end already make three points.
  ASSERT_GT(line->point_count(), 2);
  const engine::Vec3 first = line->points().front();
  const engine::Vec3 c = ca[0]->transform().position();
  EXPECT_NEAR(first.x, c.x, 1e-3);
  EXPECT_NEAR(first.y, c.y, 1e-3);
  EXPECT_FLOAT_EQ(line->points().back().z, GameScene::kLineDepth);
  Release();
  EXPECT_EQ(line->point_count(), 0);
}

}  // namespace
}  // namespace wordwheel::testing
