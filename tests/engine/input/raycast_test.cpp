/*
 * Checks which boxes a point hits and in what order, frontmost first. Each test lays out a small
 * tree of boxes by position and size, then asks top_at for the front object or names_at for the
 * whole stack under a point. The points sit close to the edges that matter, so a wrong area or
 * order changes the answer. Within a test the later steps build on the changes made by the earlier
 * ones.
 */
#include "engine/input/raycast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/input/input_scene.h"

namespace engine {
namespace {

using input_test::Box;
using input_test::Filter;
using input_test::InputScene;
using Names = std::vector<std::string>;

class RaycastTest : public ::testing::Test, public input_test::InputScene {};

TEST_F(RaycastTest, LaterSiblingsLieOverEarlierOnesAndChildrenOverTheirParent) {
  GameObject& back = box("Back", {0, 0}, {4, 4});
  GameObject& front = box("Front", {0.5f, 0}, {2, 2});
  box("Badge", {0.5f, 0}, {0.5f, 0.5f}, &back);  // a child of the lower sibling stays below Front
  EXPECT_EQ(names_at({0.5f, 0}), (Names{"Front", "Badge", "Back"}));
  EXPECT_EQ(top_at({0.5f, 0}), &front);
  // Back spans -2 to 2 on both axes, while Front covers only -0.5 to 1.5 by -1 to 1, so this
  // corner belongs to Back alone.
  EXPECT_EQ(top_at({-1.8f, 1.8f}), &back);
  EXPECT_EQ(top_at({3, 3}), nullptr);

  // Sibling order moves whole subtrees: Badge comes up together with its parent and now lies over
  // Front as well.
  back.set_as_last_sibling();
  EXPECT_EQ(names_at({0.5f, 0}), (Names{"Badge", "Back", "Front"}));
}

// Every way an object can stop taking hits; the object under it must take the hit instead.
TEST_F(RaycastTest, ObjectsThatCannotBeHitLetTheHitThroughToTheOneBelow) {
  // Each entry pairs a label for the failure trace with a change made to Above or to its parent.
  const std::vector<std::pair<const char*, std::function<void(InputScene&, GameObject&)>>> cases = {
      {"raycast target off",
       [](InputScene&, GameObject& o) { o.get_component<Box>()->set_raycast_target(false); }},
      {"graphic disabled", [](InputScene&, GameObject& o) { o.get_component<Box>()->set_enabled(false); }},
      {"graphic destroyed", [](InputScene& s, GameObject& o) { s.world.destroy(*o.get_component<Box>()); }},
      {"object inactive", [](InputScene&, GameObject& o) { o.set_active(false); }},
      {"parent inactive", [](InputScene&, GameObject& o) { o.parent()->set_active(false); }},
      {"object being destroyed", [](InputScene& s, GameObject& o) { s.world.destroy(o); }},
      {"parent being destroyed", [](InputScene& s, GameObject& o) { s.world.destroy(*o.parent()); }},
  };
  for (const auto& [label, make_unhittable] : cases) {
    SCOPED_TRACE(label);
    // A fresh scene per case, because several changes destroy objects and would spoil the next
    // case.
    InputScene scene;
    GameObject& below = scene.box("Below", {0, 0}, {2, 2});
    // The holder has no graphic and does not contain Below, so the parent cases can take out Above
    // without touching Below.
    GameObject& holder = scene.world.create("Holder");
    GameObject& above = scene.box("Above", {0, 0}, {1, 1}, &holder);
    // Without this check a case could pass merely because Above was never hit in the first place.
    ASSERT_EQ(scene.top_at({0, 0}), &above);
    make_unhittable(scene, above);
    EXPECT_EQ(scene.top_at({0, 0}), &below);
  }
}

TEST_F(RaycastTest, AnObjectWithoutAGraphicIsNotHitButItsChildrenAre) {
  GameObject& frame = world.create("Frame");
  // The size puts (-1, 0) inside the frame, so the miss there comes from the absent graphic and
  // not from the frame's bounds. Inner covers x from 0.5 to 1.5.
  frame.transform().set_size({4, 4});
  GameObject& inner = box("Inner", {1, 0}, {1, 1}, &frame);
  EXPECT_EQ(top_at({1, 0}), &inner);
  EXPECT_EQ(top_at({-1, 0}), nullptr);
}

TEST_F(RaycastTest, ARefusingFilterOnAParentMakesItsChildTransparentToTheObjectBelow) {
  GameObject& below = box("Below", {0, 0}, {4, 4});
  GameObject& panel = box("Panel", {0, 0}, {3, 3});
  GameObject& child = box("Child", {0, 0}, {1, 1}, &panel);
  // The panel takes hits only on the left half of the screen.
  Filter& filter = panel.add_component<Filter>([this](Vec2 p) { return p.x < px({0, 0}).x; });

  // Both test points, x = -0.25 and x = 0.25, lie inside all three boxes (Child reaches from -0.5
  // to 0.5), so only the filter's answer can tell them apart.
  EXPECT_EQ(names_at({-0.25f, 0}), (Names{"Child", "Panel", "Below"}));
  EXPECT_EQ(names_at({0.25f, 0}), (Names{"Below"}));
  EXPECT_EQ(top_at({0.25f, 0}), &below);
  EXPECT_EQ(filter.last_camera, &input.camera());

  filter.set_enabled(false);  // a disabled filter has no say
  EXPECT_EQ(top_at({0.25f, 0}), &child);
}

TEST_F(RaycastTest, AFilterOnTheChildRefusesOnlyTheChild) {
  box("Below", {0, 0}, {4, 4});
  GameObject& panel = box("Panel", {0, 0}, {3, 3});
  GameObject& child = box("Child", {0, 0}, {1, 1}, &panel);
  // Refuses every point. Panel stays in the list because a filter acts on its own object and what
  // is below it in the tree, never on the parent.
  child.add_component<Filter>([](Vec2) { return false; });
  EXPECT_EQ(names_at({0, 0}), (Names{"Panel", "Below"}));
}

TEST_F(RaycastTest, ACanvasGroupWithBlocksRaycastsOffHidesEverythingUnderIt) {
  GameObject& below = box("Below", {0, 0}, {4, 4});
  GameObject& dialog = box("Dialog", {0, 0}, {3, 3});
  GameObject& button = box("Button", {0, 0}, {1, 1}, &dialog);
  CanvasGroup& group = dialog.add_component<CanvasGroup>();
  group.set_blocks_raycasts(false);
  EXPECT_EQ(names_at({0, 0}), (Names{"Below"}));

  // A group further down that ignores its parents' groups takes hits again.
  CanvasGroup& own = button.add_component<CanvasGroup>();
  // Merely having a group of its own does not free Button: the parent's group still counts until
  // the button's group is told to ignore it.
  EXPECT_EQ(names_at({0, 0}), (Names{"Below"}));
  own.set_ignore_parent_groups(true);
  EXPECT_EQ(names_at({0, 0}), (Names{"Button", "Below"}));

  // A disabled group has no say.
  own.set_ignore_parent_groups(false);
  // With Button's group obeying its parents again, only switching off the dialog's group can bring
  // the button back.
  group.set_enabled(false);
  EXPECT_EQ(top_at({0, 0}), &button);
  (void)below;
}

TEST_F(RaycastTest, RotationsAndScalesOfTheObjectAndItsParentsShapeWhatIsHit) {
  GameObject& holder = world.create("Holder");
  GameObject& tile = box("Tile", {0, 0}, {2, 2}, &holder);

  tile.transform().set_local_euler_angles({0, 0, 45});  // a diamond reaching sqrt(2) along the axes
  EXPECT_EQ(top_at({1.3f, 0}), &tile);
  // Inside the unrotated square, which reaches 1 on each axis, but outside the diamond: 0.9 + 0.9
  // = 1.8 is more than sqrt(2), about 1.41.
  EXPECT_EQ(top_at({0.9f, 0.9f}), nullptr);

  tile.transform().set_local_euler_angles({0, 0, 0});
  // The parent's scale doubles the tile's half size from 1 to 2, so 1.9 is just inside.
  holder.transform().set_local_scale({2, 2, 1});
  EXPECT_EQ(top_at({1.9f, 1.9f}), &tile);

  // Tilted 60 degrees about y the tile looks half as wide.
  holder.transform().set_local_scale({1, 1, 1});
  // cos 60 is 0.5, so the half width shrinks from 1 to about 0.5 while the height stays: x = 0.45
  // hits, x = 0.6 misses.
  tile.transform().set_local_euler_angles({0, 60, 0});
  EXPECT_EQ(top_at({0.45f, 0.9f}), &tile);
  EXPECT_EQ(top_at({0.6f, 0}), nullptr);

  // Scaled to nothing (about to pop in) it covers no point at all, not the whole screen.
  tile.transform().set_local_euler_angles({0, 0, 0});
  tile.transform().set_local_scale({0, 0, 1});
  EXPECT_EQ(top_at({0, 0}), nullptr);
  EXPECT_EQ(top_at({3, 3}), nullptr);
}

TEST_F(RaycastTest, TheRectangleFollowsItsPivotAndAnchors) {
  GameObject& board = box("Board", {0, 0}, {4, 2});
  GameObject& corner = box("Corner", {0, 0}, {1, 1}, &board);
  corner.transform().set_anchors({1, 1}, {1, 1});  // the board's top-right corner
  corner.transform().set_pivot({1, 1});            // hanging inwards from it
  EXPECT_EQ(top_at({1.5f, 0.5f}), &corner);
  // Corner covers x 1 to 2 and y 0 to 1. With a centred pivot it would reach 2.5 by 1.5 and
  // wrongly take this point.
  EXPECT_EQ(top_at({2.2f, 1.2f}), nullptr);
  EXPECT_EQ(top_at({0.9f, 0.5f}), &board);
}

}  // namespace
}  // namespace engine
