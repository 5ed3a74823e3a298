// The home screen's title on the days around Easter, and its letters, as a player sees them when
// the game starts.
#include "src/rewards/easter_controller.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "tests/src/rewards/reward_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::DateTime;

// Starts the game at chosen clock times and checks which title the home screen shows and how the
// title letters move. The choice is made at the start: in the Easter window EasterTitle is active
// and the letter animation is disabled, otherwise the reverse. A second fixture changes the
// balance and checks that a label updates while its screen is active and catches up when it is
// shown again.
class SeasonalTitleTest : public RewardFixture {
 protected:
  FinderAnim& letters() { return *Find("Home/Title")->get_component<FinderAnim>(); }
  float FirstLetterY() { return letters().Array_Letter.front()->transform().local_position().y; }
};

// Both bounds are exclusive to the second: 27 March 00:00:00 is still ordinary and 00:00:01 is
// Easter, while 2 April 00:00:00 is ordinary again. The 2028 case shows that the window is not
// tied to one year.
TEST_F(SeasonalTitleTest, TheEasterTitleShowsStrictlyBetween27MarchAnd2April) {
  struct Case {
    DateTime start;
    bool easter;
  };
  const Case cases[] = {
      {DateTime::from_fields(2027, 3, 26, 23, 59, 59), false}, {DateTime::from_fields(2027, 3, 27, 0, 0, 0), false},
      {DateTime::from_fields(2027, 3, 27, 0, 0, 1), true},     {DateTime::from_fields(2027, 4, 1, 23, 59, 59), true},
      {DateTime::from_fields(2027, 4, 2, 0, 0, 0), false},     {DateTime::from_fields(2028, 3, 30, 9, 0, 0), true},
  };
  for (const Case& c : cases) {
    clock.set(c.start);
    Start();
    RunSeconds(0.5);
    // Labels a failure with month and day as one number, such as 327 for 27 March.
    SCOPED_TRACE(c.start.month() * 100 + c.start.day());
    EXPECT_EQ(Active("Home/EasterTitle"), c.easter);
    EXPECT_EQ(letters().enabled(), !c.easter);
  }
}

TEST_F(SeasonalTitleTest, AGameLeftRunningAcrossTheBoundKeepsTheTitleItStartedWith) {
  clock.set(DateTime::from_fields(2027, 4, 1, 23, 59, 58));
  Start();
  RunSeconds(5);
  EXPECT_TRUE(Active("Home/EasterTitle"));
}

TEST_F(SeasonalTitleTest, OutsideEasterTheTitleLettersBobAndStopWhenTheHomeScreenGoes) {
  clock.set(DateTime::from_fields(2027, 6, 1, 12, 0, 0));
  StartAtHome(0);
  ASSERT_FALSE(letters().Array_Letter.empty());
  // Starting with low above high lets the first sample replace both.
  float low = 1, high = -1;
  for (int f = 0; f < 80; ++f) {
    Step();
    low = std::min(low, FirstLetterY());
    high = std::max(high, FirstLetterY());
  }
  // Samples on both sides of -0.05 prove that the letter moves; the next two checks keep it
  // between kLowY and 0, with a small tolerance for rounding.
  EXPECT_LT(low, -0.05f);
  EXPECT_GT(high, -0.05f);
  EXPECT_GE(low, FinderAnim::kLowY - 1e-4f);
  EXPECT_LE(high, 1e-4f);

  Tap("Home/GameBtns/Play");
  RunSeconds(2.0);
  const float left_at = FirstLetterY();
  RunSeconds(0.5);
  // Exact equality is right here, because a stopped animation no longer writes the position.
  EXPECT_EQ(FirstLetterY(), left_at);
}

class BalanceLabelTest : public RewardFixture {};

TEST_F(BalanceLabelTest, ALabelFollowsTheBalanceWhileActiveAndCatchesUpWhenShownAgain) {
  StartAtHome(100);
  EXPECT_EQ(TextOf("Home/CoinBoard/Text_Gold"), "100");
  GameManager::SetGold(159);
  EXPECT_EQ(TextOf("Home/CoinBoard/Text_Gold"), "159");

  Tap("Home/GameBtns/Play");
  RunSeconds(2.0);
  ASSERT_FALSE(Active("Home"));
  GameManager::SetGold(250);
  EXPECT_EQ(TextOf("Home/CoinBoard/Text_Gold"), "159");  // missed while the home screen was away
  EXPECT_EQ(TextOf("Game/CoinBoard/Text_Gold"), "250");
  SceneManager::instance->ChangeTo(SceneName::Home);
  RunSeconds(2.0);
  EXPECT_EQ(TextOf("Home/CoinBoard/Text_Gold"), "250");
}

}  // namespace
}  // namespace wordwheel::testing
