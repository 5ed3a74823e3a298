/*
 * Drives SceneManager through opening, closing and changing panels and checks the list of open
 * scenes, the depth and sibling order of the panels and the overlay that swallows touches. Time
 * moves only through Step and RunSeconds at 60 frames a second, so delays are tested by looking
 * just before and just after the moment they end. The list and the panel objects are checked
 * separately, because a closed panel leaves the list at once but stays active while it fades. A
 * second fixture starts the game on several screen sizes and follows a dialog board frame by frame
 * as it pops up.
 */
#include "src/screens/scene_manager.h"

#include "engine/ui/canvas_group.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/audio/audio_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class SceneManagerTest : public testing::GameFixture {
 protected:
  // Start-up opens panels of its own, so they are closed to give the tests an empty list. The half
  // second that follows outlasts the closing fades and the touch block, which would otherwise
  // still be running when a test begins.
  void SetUp() override {
    Start();
    Step();
    SceneManager::instance->CloseAll();
    RunSeconds(0.5);
  }
  SceneManager& scenes() { return *SceneManager::instance; }
  engine::GameObject& overlay() { return *scenes().ForbidClickObj.get(); }
};

TEST_F(SceneManagerTest, EveryPanelIsRegisteredByNameAndTheOverlayIsTheCanvasLastChild) {
  // Checks both directions: a slot with an object name must have a panel, and a slot whose name is
  // empty must not.
  for (int slot = 0; slot < kSceneSlotCount; ++slot) {
    const bool has_panel = !SceneObjectName(slot).empty();
    EXPECT_EQ(scenes().Scenes[static_cast<std::size_t>(slot)].get() != nullptr, has_panel) << slot;
  }
  engine::GameObject& canvas = *scene.canvas.get();
  EXPECT_EQ(&canvas.child(canvas.child_count() - 1), &overlay());
  // Smaller z is nearer the camera. Panels go down by 2 for each one opened, so at -9.5 the
  // overlay is in front of the panels at 0, -2 and -4.
  EXPECT_FLOAT_EQ(overlay().transform().local_position().z, -9.5f);
  EXPECT_FALSE(overlay().active_self());
}

TEST_F(SceneManagerTest, PanelsStackNearerTheCameraInOpeningOrderBelowTheOverlay) {
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::none);
  scenes().OpenScene(SceneName::Home);
  scenes().OpenScene(SceneName::Settings);
  scenes().OpenScene(SceneName::Shop);
  EXPECT_FLOAT_EQ(Find("Home")->transform().position().z, 0);
  EXPECT_FLOAT_EQ(Find("Settings")->transform().position().z, -2);
  EXPECT_FLOAT_EQ(Find("Shop")->transform().position().z, -4);
  engine::GameObject& canvas = *scene.canvas.get();
  const int n = canvas.child_count();
  // The overlay keeps the last place, n - 1, so the newest panel comes at n - 2 and the one opened
  // before it at n - 3.
  EXPECT_EQ(Find("Shop")->sibling_index(), n - 2);
  EXPECT_EQ(Find("Settings")->sibling_index(), n - 3);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
  EXPECT_EQ(SceneManager::LastScene(), SceneName::Settings);
}

TEST_F(SceneManagerTest, TouchesAreSwallowedForAFifthOfASecondAfterAnOpen) {
  scenes().OpenScene(SceneName::Settings);
  EXPECT_TRUE(overlay().active_self());
  // World (0, 0) is the middle of the view, where the settings panel also lies; the overlay must
  // be hit in its place.
  EXPECT_EQ(input->raycast_top(input->camera().world_to_screen({0, 0})), &overlay());
  // The two waits enclose the limit of 0.2 s: still blocking after 0.19 s, released by 0.24 s.
  RunSeconds(0.19);
  EXPECT_TRUE(overlay().active_self());
  RunSeconds(0.05);
  EXPECT_FALSE(overlay().active_self());
}

TEST_F(SceneManagerTest, APanelThatIsNotFullyOpaqueTakesNoTouch) {
  scenes().OpenScene(SceneName::Settings);
  // Long enough for the fade-in and the touch block to end. Any earlier, the overlay would be hit
  // and the check on the board would fail for the wrong reason.
  RunSeconds(0.3);
  engine::GameObject& board = *Find("Settings/Board");
  const engine::Vec2 px =
      input->camera().world_to_screen({board.transform().position().x, board.transform().position().y});
  EXPECT_TRUE(Find("Settings")->get_component<engine::CanvasGroup>()->alpha() == 1.0f);
  EXPECT_EQ(input->raycast_top(px), &board);
  // Just under full opacity is enough to refuse touches, so a panel that is fading cannot be
  // tapped. The same pixel is tested before and after, which leaves alpha as the only difference.
  Find("Settings")->get_component<engine::CanvasGroup>()->set_alpha(0.99f);
  EXPECT_NE(input->raycast_top(px), &board);
}

TEST_F(SceneManagerTest, ChangeToActsAtHalfASecondAndSoundsAtZeroPointEightThree) {
  // -1 stands for not yet called. The callback writes this local by reference, so it has to run
  // before the test returns, which the waits below ensure.
  int acted_frame = -1;
  scenes().OpenScene(SceneName::Home);
  RunSeconds(0.3);
  const auto start = world->time().frame_count;
  scenes().ChangeTo(SceneName::Game, [&] {
    acted_frame = static_cast<int>(world->time().frame_count - start);
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
    EXPECT_TRUE(Find("Game")->active_self());
  });
  // The waits add up from the call: 0.49 s nothing yet, 0.51 s acted, 0.82 s still silent, 0.85 s
  // sounding. The action itself lands on frame 30, which is 0.5 s at 60 frames a second.
  RunSeconds(0.49);
  EXPECT_EQ(acted_frame, -1);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
  RunSeconds(0.02);
  EXPECT_EQ(acted_frame, 30);
  // Changing replaces Home and does not stack Game on top of it, so one entry remains.
  EXPECT_EQ(SceneManager::SceneList.size(), 1u);
  RunSeconds(0.31);
  EXPECT_FALSE(AudioManager::IsPlaying());
  RunSeconds(0.03);
  EXPECT_TRUE(AudioManager::IsPlaying());  // the change sound, id 13
}

TEST_F(SceneManagerTest, CloseAllEmptiesTheListWhileClosingsStillFade) {
  scenes().OpenScene(SceneName::Home);
  scenes().OpenScene(SceneName::Settings);
  RunSeconds(0.3);
  scenes().CloseAll();
  // The list is checked without letting any time pass, so it must be emptied inside the call and
  // not when the fades end.
  EXPECT_TRUE(SceneManager::SceneList.empty());
  EXPECT_TRUE(Find("Settings")->active_self());  // fading out
  RunSeconds(0.3);
  EXPECT_FALSE(Find("Settings")->active_self());
  EXPECT_FALSE(Find("Home")->active_self());
  scenes().CloseScene(SceneName::Home);  // not open: ignored
  EXPECT_TRUE(SceneManager::SceneList.empty());
}

}  // namespace
}  // namespace wordwheel

namespace wordwheel {
namespace {

// A fixture without the other one's SetUp, since each case has to set its screen size before it
// starts the game.
class DialogPopUpTest : public testing::GameFixture {};

TEST_F(DialogPopUpTest, ADialogBoardPopsFromNothingPastItsScaleAndSettlesAtTheScreensDialogScale) {
  struct Case {
    engine::Vec2 px;
    float scale;
  };
  // The 1125 x 2436 screen is narrower for its height (0.46) than 1080 x 1920 (0.56) and 1536 x
  // 2048 (0.75). Only on that one is the board expected to settle below full size.
  for (const Case& c : {Case{{1080, 1920}, 1.0f}, Case{{1125, 2436}, 0.678f}, Case{{1536, 2048}, 1.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.px.x << " x " << c.px.y);
    screen_px = c.px;
    Start();
    Step();
    SceneManager::instance->OpenScene(SceneName::Shop);
    engine::GameObject* board = Find("Shop")->find_descendant("Board");
    ASSERT_NE(board, nullptr);
    float largest = 0;
    // Twelve frames are 0.2 s. The scale is read after each one because the peak lies between the
    // start and the end, and by the last frame the board must have settled.
    for (int frame = 0; frame < 12; ++frame) {
      Step();
      largest = std::max(largest, board->transform().local_scale().x);
    }
    EXPECT_GT(largest, c.scale + 0.01f);  // OutBack overshoots before it settles
    EXPECT_NEAR(board->transform().local_scale().x, c.scale, 1e-3);
    EXPECT_NEAR(board->transform().local_scale().y, c.scale, 1e-3);
  }
}

}  // namespace
}  // namespace wordwheel
