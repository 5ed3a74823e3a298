/*
 * Checks how canvas groups on the ancestors of an object combine into its drawn alpha and its
 * permission to interact or take raycasts. The fixture builds a chain of panel, row and star, with
 * a group on the first two and an image on the last. Queries walk from the asked object upward,
 * and the tests change one group at a time.
 */
#include "engine/ui/ui_tree.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class UiTreeTest : public ::testing::Test {
 protected:
  World world;
  GameObject& panel = world.create("Panel");
  GameObject& row = world.create("Row", &panel);
  GameObject& star = world.create("Star", &row);
  CanvasGroup& panel_group = panel.add_component<CanvasGroup>();
  CanvasGroup& row_group = row.add_component<CanvasGroup>();
  Image& image = star.add_component<Image>();
};

TEST_F(UiTreeTest, DrawnAlphaMultipliesEveryGroupUpTheTree) {
  image.set_alpha(0.5f);
  row_group.set_alpha(0.5f);
  panel_group.set_alpha(0.8f);
  // 0.5 × 0.5 × 0.8 = 0.2. When the row ignores its parents the panel's 0.8 drops out, which
  // leaves 0.25.
  EXPECT_FLOAT_EQ(effective_alpha(image), 0.2f);

  row_group.set_ignore_parent_groups(true);
  EXPECT_FLOAT_EQ(effective_alpha(image), 0.25f);

  // Parents count again first, so the 0.4 below is the image's 0.5 times the panel's 0.8.
  row_group.set_ignore_parent_groups(false);
  row_group.set_enabled(false);  // a switched-off group says nothing
  EXPECT_FLOAT_EQ(effective_alpha(image), 0.4f);
}

TEST_F(UiTreeTest, InteractionAndRaycastsStopAtTheFirstGroupThatRefuses) {
  EXPECT_TRUE(groups_allow_interaction(star));
  panel_group.set_interactable(false);
  EXPECT_FALSE(groups_allow_interaction(star));
  // The walk ends at the row before it reaches the panel's refusal. The panel itself is still
  // refused.
  row_group.set_ignore_parent_groups(true);
  EXPECT_TRUE(groups_allow_interaction(star));
  EXPECT_FALSE(groups_allow_interaction(panel));

  row_group.set_blocks_raycasts(false);
  EXPECT_FALSE(groups_allow_raycasts(star));
  EXPECT_TRUE(groups_allow_raycasts(panel));
}

}  // namespace
}  // namespace engine
