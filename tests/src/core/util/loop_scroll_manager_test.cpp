// Starting a recycling list: what the chapter map and the other lists rely on.
#include "src/core/util/loop_scroll_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/routine/routine_runner.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/util/grid_size_fitter.h"
#include "tests/engine/ui/ui_test_support.h"

namespace wordwheel {
namespace {

using engine::test::make_rect;
using engine::test::step_frames;

// A 4-unit-tall list over unit-tall cells, switched off as a layout leaves it for its starter.
class LoopScrollManagerTest : public ::testing::Test {
 protected:
  // Content is pinned to the top edge of the view, as wide as the view and with no height of its
  // own. The list starts disabled, so a test that later finds it enabled knows that the start did
  // it.
  LoopScrollManagerTest() {
    content.transform().set_anchors({0, 1}, {1, 1});
    content.transform().set_pivot({0.5f, 1});
    content.transform().rect_data().size_delta = {0, 0};
    scroll.set_content(&content);
    list.set_cell_height(1);
    list.set_enabled(false);
  }
  // Both vectors are captured by reference. Those of an earlier start must still be alive at the
  // next one, because its despawns are reported through the old callback.
  void Start(int count, std::vector<int>& filled, std::vector<int>& despawned) {
    LoopScrollManager::Start(
        &list, count, [&filled](engine::GameObject&, int index) { filled.push_back(index); },
        [this, &despawned](engine::GameObject& cell, int index) {
          despawned.push_back(index);
          world.destroy(cell);
        },
        [this](int) -> engine::GameObject& { return make_rect(world, "Cell", {4, 1}); }, {});
  }

  // Declaration order matters: the view is made in the world, and the content, scroll and list
  // hang on the view, so each must be initialized after what it uses.
  engine::RoutineRunner routines;
  engine::World world;
  engine::GameObject& view = make_rect(world, "List", {4, 4});
  engine::GameObject& content = world.create("Content", &view);
  engine::ScrollRect& scroll = view.add_component<engine::ScrollRect>();
  engine::RecyclingList& list = view.add_component<engine::RecyclingList>();
};

TEST_F(LoopScrollManagerTest, AListWithoutAFitterIsSwitchedOnAndFillsFromTheTop) {
  routines.attach(world);
  std::vector<int> filled, despawned;
  Start(100, filled, despawned);
  EXPECT_TRUE(list.enabled());
  EXPECT_EQ(list.total_count(), 100);
  // No frame is stepped before this check, so filling happens inside the start call. Four unit
  // cells cover the 4-unit view, and index 4, which begins at its bottom edge, is filled too.
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));

  // Started again: the old cells go back through the old despawn before the new ones come.
  std::vector<int> filled_again, despawned_again;
  Start(2, filled_again, despawned_again);
  EXPECT_EQ(despawned, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(filled_again, (std::vector<int>{0, 1}));
  EXPECT_TRUE(despawned_again.empty());
}

TEST_F(LoopScrollManagerTest, AListWithAGridFitterWaitsForTheFitToSwitchItOn) {
  routines.attach(world);
  auto& grid = content.add_component<engine::GridLayoutGroup>();
  grid.set_constraint(engine::GridConstraint::FixedColumnCount, 1);
  auto& fitter = view.add_component<GridSizeFitter>();
  fitter._mBInitInStart = false;
  fitter.m_reference = view;
  fitter.m_content = grid;
  std::vector<int> filled, despawned;
  Start(10, filled, despawned);
  // With a fitter present the start call returns before asking for a cell. The switch must come
  // within three frames; which one is left open.
  EXPECT_FALSE(list.enabled());
  EXPECT_TRUE(filled.empty());
  step_frames(world, 3);
  EXPECT_TRUE(list.enabled());
  EXPECT_FALSE(filled.empty());
}

// All four callbacks share one counter, so a single call from whichever of them fails the test.
// The cell provider has to return a reference, hence the spare object.
TEST(LoopScrollManagerMissingListTest, AMissingListCallsNoneOfItsCallbacks) {
  int calls = 0;
  engine::World world;
  engine::GameObject& spare = make_rect(world, "Cell", {1, 1});
  LoopScrollManager::Start(
      nullptr, 10, [&](engine::GameObject&, int) { ++calls; }, [&](engine::GameObject&, int) { ++calls; },
      [&](int) -> engine::GameObject& {
        ++calls;
        return spare;
      },
      [&](int, int) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace wordwheel
