// The game's toast as the player meets it on the home screen: the gift box tapped before its time
// and the locked daily challenge. It fades in, stays about two seconds and fades out; a second tap
// restarts the one pill instead of stacking another; a panel opened while it shows does not cover it.
#include "src/screens/toast.h"

#include "engine/ui/canvas_group.h"
#include "src/screens/scene_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

class ToastTest : public GameFixture {
 protected:
  // A first-time player (the daily challenge locked) at 11:00, the gift box due at noon.
  void OpenHome() {
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
  }
  float PillAlpha() { return Find("Toast/Pill")->get_component<engine::CanvasGroup>()->alpha(); }
  int Pills() {
    int n = 0;
    engine::GameObject* canvas = scene.canvas.get();
    for (int i = 0; i < canvas->child_count(); ++i) n += canvas->child(i).name() == "Toast";
    return n;
  }
};

TEST_F(ToastTest, AMessageFadesInStaysItsTimeAndFadesOut) {
  OpenHome();
  Tap("Home/GameBtns/OpenBox");
  RunSeconds(Toast::kFadeInSec + 0.05);
  EXPECT_EQ(ToastSays(), "Daily Rewards preparing");
  EXPECT_FLOAT_EQ(PillAlpha(), 1);
  RunSeconds(Toast::kHoldSec - 0.1);
  EXPECT_FLOAT_EQ(PillAlpha(), 1) << "still fully there near the end of its stay";
  RunSeconds(Toast::kFadeOutSec / 2 + 0.1);
  EXPECT_GT(PillAlpha(), 0);
  EXPECT_LT(PillAlpha(), 1);
  RunSeconds(Toast::kFadeOutSec);
  EXPECT_EQ(ToastSays(), "");
  EXPECT_FLOAT_EQ(PillAlpha(), 0);
}

TEST_F(ToastTest, ASecondTapWhileItShowsRestartsTheSamePillRatherThanStackingAnother) {
  OpenHome();
  Tap("Home/GameBtns/OpenBox");
  RunSeconds(Toast::kFadeInSec + Toast::kHoldSec + Toast::kFadeOutSec / 2);  // fading out
  Tap("Home/GameBtns/ToDailyScene");
  RunSeconds(0.1);
  EXPECT_EQ(Pills(), 1);
  EXPECT_EQ(ToastSays(), "UNLOCK AT LEVEL 36") << "the new message replaces the old one";
  // The first message's time is over; the second one's stay started at its own tap.
  RunSeconds(Toast::kHoldSec);
  EXPECT_EQ(ToastSays(), "UNLOCK AT LEVEL 36");
  EXPECT_FLOAT_EQ(PillAlpha(), 1);
  Tap("Home/GameBtns/ToDailyScene");
  RunSeconds(Toast::kFadeInSec + Toast::kHoldSec - 0.05);
  EXPECT_FLOAT_EQ(PillAlpha(), 1) << "the same message tapped again stays its full time again";
  RunSeconds(Toast::kFadeOutSec + 0.2);
  EXPECT_EQ(ToastSays(), "");
}

TEST_F(ToastTest, APanelOpenedWhileItShowsLeavesTheToastOnTopAndTheTouchBlockerAboveBoth) {
  OpenHome();
  Tap("Home/GameBtns/ToDailyScene");
  Step();
  Tap("Home/GameBtns/OpenSettings");
  Step();
  engine::GameObject* canvas = scene.canvas.get();
  EXPECT_EQ(canvas->child(canvas->child_count() - 1).name(), "ForbidClick") << "touches are still blocked after an open";
  RunSeconds(0.5);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  EXPECT_EQ(ToastSays(), "UNLOCK AT LEVEL 36");
  EXPECT_EQ(canvas->child(canvas->child_count() - 1).name(), "ForbidClick");
}

}  // namespace
}  // namespace wordwheel::testing
