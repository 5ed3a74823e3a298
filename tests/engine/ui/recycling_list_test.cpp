/*
 * Scrolls a list of 100 items past a viewport 4 units tall and checks that cells exist near the
 * viewport alone and in the right places. The list asks the fixture for cells through callbacks,
 * and the fixture records the indices filled and despawned, which tests take out and compare.
 * Indices run from first_index up to but not including last_index. A count change, a refill or
 * enabling fills cells at once, while scrolling and a cell's growth are checked after a stepped
 * frame.
 */
#include "engine/ui/recycling_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::step_frames;

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i < last; ++i) out.push_back(i);
  return out;
}

// A 4 × 4 viewport over 100 items one unit tall; cells come from and go back to the test.
class RecyclingListTest : public ::testing::Test {
 protected:
  // The content hangs from the viewport's top with its pivot there, so row i has its centre at -i
  // - 0.5. The callbacks go in before the count, because setting the count already fills the first
  // cells.
  RecyclingListTest() {
    content.transform().set_anchors({0, 1}, {1, 1});
    content.transform().set_pivot({0.5f, 1});
    content.transform().rect_data().size_delta = {0, 0};
    scroll.set_content(&content);
    scroll.set_horizontal(false);
    list.set_cell_height(1);
    list.set_callbacks({
        .spawn =
            [this](int) -> GameObject& {
              ++spawned;
              GameObject& cell = world.create("Cell");
              cell.transform().set_size({4, 1});
              return cell;
            },
        .fill = [this](GameObject&, int index) { filled.push_back(index); },
        .despawn =
            [this](GameObject& cell, int index) {
              despawned.push_back(index);
              ++despawn_count;
              world.destroy(cell);
            },
        .scrolled = nullptr,
    });
    list.set_total_count(100);
  }

  // Distance from the content's top down to the viewport's top.
  float scrolled() const { return scroll.content_bounds().max.y - scroll.view_bounds().max.y; }
  int cells_under_content() const {
    int n = 0;
    // Destroyed cells can stay children until the world removes them, so those marked are not
    // counted.
    for (int i = 0; i < content.child_count(); ++i) n += content.child(i).destroy_requested() ? 0 : 1;
    return n;
  }
  // Empties the record too, so the next call gives what came since.
  std::vector<int> take_filled() { return std::exchange(filled, {}); }
  std::vector<int> take_despawned() {
    auto out = std::exchange(despawned, {});
    // Sorted, so tests do not depend on the order in which cells are let go.
    std::sort(out.begin(), out.end());
    return out;
  }

  World world;
  GameObject& view = test::make_rect(world, "List", {4, 4});
  GameObject& content = world.create("Content", &view);
  ScrollRect& scroll = view.add_component<ScrollRect>();
  RecyclingList& list = view.add_component<RecyclingList>();
  int spawned = 0;
  int despawn_count = 0;
  std::vector<int> filled;
  std::vector<int> despawned;
};

TEST_F(RecyclingListTest, StartsWithTheVisibleRowsAndOneMore) {
  // Rows 0 to 3 show and row 4 is the spare below; nothing can be spare above the first row.
  EXPECT_EQ(take_filled(), range(0, 5));
  EXPECT_EQ(list.first_index(), 0);
  EXPECT_EQ(list.last_index(), 5);
  EXPECT_FLOAT_EQ(content.transform().size().y, 100);
  // Item 2's cell: its top two units below the viewport's top edge (y = 2).
  GameObject* cell = list.cell_for(2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->parent(), &content);
  EXPECT_FLOAT_EQ(cell->transform().position().y, 2 - 2 - 0.5f);
}

TEST_F(RecyclingListTest, OnlyCellsNearTheViewportExistWhileScrolling) {
  step_frames(world, 1);
  scroll.move_content({0, 2.5f});
  step_frames(world, 1);
  EXPECT_EQ(list.first_index(), 1);  // rows 2..6 show, one more each side
  EXPECT_EQ(list.last_index(), 8);
  EXPECT_EQ(take_despawned(), std::vector<int>{0});

  // 2.5 + 300 * 0.37 = 113.5 goes past the largest offset, 100 - 4 = 96, so the loop also covers
  // being held at the end.
  for (int frame = 0; frame < 300; ++frame) {
    scroll.move_content({0, 0.37f});
    step_frames(world, 1);
    const float top = scrolled();
    SCOPED_TRACE(top);
    // The 1e-3 absorbs rounding: an offset of 2.9999 counts as 3, so row 2, practically out of
    // view, is not required.
    const int first_visible = static_cast<int>(std::floor(top + 1e-3f));
    const int last_visible = std::min(100, static_cast<int>(std::ceil(top + 4 - 1e-3f)));
    EXPECT_LE(list.first_index(), first_visible);
    EXPECT_GE(list.last_index(), last_visible);
    EXPECT_LE(list.cell_count(), (last_visible - first_visible) + 2);
    EXPECT_EQ(cells_under_content(), list.cell_count());
    // Cells made minus cells given back must match the live ones, or some were lost or given back
    // twice.
    EXPECT_EQ(spawned - despawn_count, list.cell_count());
    for (int i = list.first_index(); i < list.last_index(); ++i)
      ASSERT_FLOAT_EQ(list.cell_for(i)->transform().local_position().y, -static_cast<float>(i) - 0.5f);
  }
  EXPECT_FLOAT_EQ(scrolled(), 96);  // held at the end
  EXPECT_EQ(list.last_index(), 100);
}

TEST_F(RecyclingListTest, AGrowingCellPushesTheRowsBelowItDownAndShrinksBackWhenItGoes) {
  list.set_cells_may_grow(true);
  take_filled();
  GameObject* second = list.cell_for(1);
  ASSERT_NE(second, nullptr);
  // Unfolded over two frames: 2 units, then 3 units tall.
  for (float height : {2.0f, 3.0f}) {
    // At 2 units tall item 1 spans 1 to 3: its centre is at -2, that of item 2 at -3.5, and the
    // content is 99 + 2 = 101.
    second->transform().set_size({4, height});
    step_frames(world, 1);
    SCOPED_TRACE(height);
    EXPECT_FLOAT_EQ(content.transform().size().y, 99 + height);
    EXPECT_FLOAT_EQ(list.cell_for(1)->transform().local_position().y, -1 - height / 2);
    EXPECT_FLOAT_EQ(list.cell_for(2)->transform().local_position().y, -(1 + height) - 0.5f);
  }
  // The viewport (4 tall) now ends where item 2 begins: items 0 and 1 show, and one more lives.
  EXPECT_EQ(list.last_index(), 3);

  // Scrolled far past it, its cell goes back to the pool and the rows keep one unit each.
  scroll.move_content({0, 50});
  // The cell behind second is given back and destroyed here, so the pointer must not be used
  // afterwards.
  step_frames(world, 2);
  EXPECT_EQ(list.cell_for(1), nullptr);
  EXPECT_FLOAT_EQ(content.transform().size().y, 100);
  const int first = list.first_index();
  EXPECT_FLOAT_EQ(list.cell_for(first)->transform().local_position().y, -static_cast<float>(first) - 0.5f);
  const float top = scrolled();
  EXPECT_LE(static_cast<float>(first), top);
  EXPECT_GE(static_cast<float>(list.last_index()), top + 4);
}

TEST_F(RecyclingListTest, RefillDespawnsEveryCellAndFillsFromTheOffset) {
  take_filled();
  list.refill(10);
  EXPECT_EQ(take_despawned(), range(0, 5));
  // Rows 10 to 13 show, with 9 and 14 as spares.
  EXPECT_EQ(take_filled(), range(9, 15));
  EXPECT_FLOAT_EQ(scrolled(), 10);

  list.refill(98);  // the content cannot scroll that far: the last four rows show
  EXPECT_EQ(take_despawned(), range(9, 15));
  EXPECT_EQ(take_filled(), range(95, 100));
  EXPECT_FLOAT_EQ(scrolled(), 96);
}

TEST_F(RecyclingListTest, ACountChangeDespawnsOrSpawnsCells) {
  take_filled();
  list.set_total_count(3);
  EXPECT_EQ(take_despawned(), std::vector<int>({3, 4}));
  EXPECT_EQ(list.cell_count(), 3);
  EXPECT_FLOAT_EQ(content.transform().size().y, 3);
  list.set_total_count(6);
  // Items 0 to 2 keep their cells without a new fill, and item 5 lies beyond the one spare row.
  EXPECT_EQ(take_filled(), std::vector<int>({3, 4}));
}

TEST_F(RecyclingListTest, ADisabledListWaitsAndFillsWhenEnabled) {
  list.clear_cells();
  EXPECT_EQ(take_despawned(), range(0, 5));
  // Drops the fills made by the constructor, so the check below sees what the disabled list did.
  take_filled();
  list.set_enabled(false);
  list.set_total_count(50);
  step_frames(world, 1);
  EXPECT_TRUE(take_filled().empty());
  list.set_enabled(true);
  // No frame is stepped since enabling, which has to fill by itself.
  EXPECT_EQ(take_filled(), range(0, 5));
}

TEST_F(RecyclingListTest, ColumnsShareARowCentredOnTheContent) {
  list.set_columns(3);
  list.set_cell_width(1);
  list.refill(0);
  EXPECT_EQ(list.last_index(), 15);  // five rows of three
  EXPECT_FLOAT_EQ(list.cell_for(3)->transform().local_position().y, -1.5f);
  // Item 3 opens the second row: three cells 1 wide centred on 0 stand at -1, 0 and 1.
  EXPECT_FLOAT_EQ(list.cell_for(3)->transform().local_position().x, -1);
  EXPECT_FLOAT_EQ(list.cell_for(4)->transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(list.cell_for(5)->transform().local_position().x, 1);
  // 100 items in rows of three need 34 rows, the last holding one item.
  EXPECT_FLOAT_EQ(content.transform().size().y, 34);
}

}  // namespace
}  // namespace engine
