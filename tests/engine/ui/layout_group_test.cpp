/*
 * Builds rows, columns and grids from a table or by hand and checks where their children end up
 * and how large they become. Positions are mostly read as offsets from the group's top-left corner
 * with y downwards, which keeps pivots out of the numbers. Tests of the placement rules call
 * relayout directly, while those about changes during play step frames and leave it to the group
 * to notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::make_rect;
using test::offset_from_top_left;
using test::step_frames;

struct ChildSpec {
  Vec2 size{1, 1};
  // A LayoutElement is added when either axis is zero or more, so a case can set one axis and pass
  // -1 for the other.
  Vec2 preferred{LayoutElement::kUnset, LayoutElement::kUnset};
};

struct Placed {
  Vec2 offset{};  // from the group's top-left corner, y downwards
  Vec2 size{};
};

enum class Kind { Horizontal, Vertical, Grid };

// A grid case uses cell to constraint_count, a row or column uses spacing, control and expand;
// build ignores the rest. The table names fields with designated initialisers, which must follow
// the order of declaration, so reordering fields here can stop it from compiling.
struct LayoutCase {
  std::string name{};
  Kind kind = Kind::Horizontal;
  Vec2 group_size{};
  // Left, right, top, bottom: with {0, 0.5, 0, 1} a column at the lower right ends 0.5 from the
  // right edge and 1 above the bottom.
  Padding padding{};
  float spacing = 0;  // linear groups
  // Index 0 is width and 1 is height, here and in expand.
  bool control[2] = {false, false};
  bool expand[2] = {false, false};
  Alignment alignment = Alignment::UpperLeft;
  Vec2 cell{1, 1};  // grid
  Vec2 grid_spacing{};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraint_count = 1;
  std::vector<ChildSpec> children{};
  std::vector<Placed> expected{};
  // A width of 0 is a real expectation, as in a column that controls the width of children with no
  // preferred width, so the mark for unset has to be negative.
  Vec2 expected_preferred{-1, -1};  // checked when set
};

class LayoutGroupTest : public ::testing::Test {
 protected:
  // Sets the options the group's kind has, then adds the children in the order in which they are
  // to be laid out. No layout is asked for here: the caller has to call relayout. The reference
  // returned is good until the group object is destroyed.
  LayoutGroup& build(const LayoutCase& c) {
    GameObject& group = make_rect(world, "Group", c.group_size);
    LayoutGroup* g = nullptr;
    if (c.kind == Kind::Grid) {
      auto& grid = group.add_component<GridLayoutGroup>();
      grid.set_cell_size(c.cell);
      grid.set_spacing(c.grid_spacing);
      grid.set_constraint(c.constraint, c.constraint_count);
      g = &grid;
    } else {
      LinearLayoutGroup* line = nullptr;
      if (c.kind == Kind::Horizontal)
        line = &group.add_component<HorizontalLayoutGroup>();
      else
        line = &group.add_component<VerticalLayoutGroup>();
      line->set_spacing(c.spacing);
      line->set_child_control_width(c.control[0]);
      line->set_child_control_height(c.control[1]);
      line->set_child_force_expand_width(c.expand[0]);
      line->set_child_force_expand_height(c.expand[1]);
      g = line;
    }
    g->set_padding(c.padding);
    g->set_child_alignment(c.alignment);
    for (const ChildSpec& spec : c.children) {
      GameObject& child = make_rect(world, "Child", spec.size, &group);
      if (spec.preferred.x >= 0 || spec.preferred.y >= 0) {
        auto& e = child.add_component<LayoutElement>();
        e.set_preferred_width(spec.preferred.x);
        e.set_preferred_height(spec.preferred.y);
      }
    }
    return *g;
  }

  World world;
};

// In the first case padding 1 + 1, gaps 0.5 + 0.5 and widths 1 + 2 + 3 take 9 of the 10 units;
// force expand shares out the 1 left over, so the second case has widths 4/3, 7/3 and 10/3.
// Centred, a row of 1 + 0.5 + 2 = 3.5 in 8 inner units leaves 4.5, so it starts at 1 + 2.25 =
// 3.25.
const std::vector<LayoutCase>& layout_cases() {
  // Without control, force expand widens the slots and not the children: 6 units make two slots of
  // 3, and centred children of 1 start at 1 and 4. A flexible grid with 7.5 - 0.5 = 7 inner units
  // holds three cells of 2 and two gaps of 0.5 exactly, so the fourth cell starts a new row. A
  // centred grid counts the columns used: two of the three span 4.5 of 10, so the first starts at
  // 2.75.
  static const std::vector<LayoutCase> cases = {
      {.name = "horizontal, spacing, child control of width",
       .kind = Kind::Horizontal,
       .group_size = {10, 2},
       .padding = {1, 1, 0.5f, 0.5f},
       .spacing = 0.5f,
       .control = {true, false},
       .children = {{{1, 1}, {1, -1}}, {{1, 1}, {2, -1}}, {{1, 1}, {3, -1}}},
       .expected = {{{1, 0.5f}, {1, 1}}, {{2.5f, 0.5f}, {2, 1}}, {{5, 0.5f}, {3, 1}}},
       .expected_preferred = {9, 2}},
      {.name = "horizontal, child control of width with force expand shares the spare room",
       .kind = Kind::Horizontal,
       .group_size = {10, 2},
       .padding = {1, 1, 0.5f, 0.5f},
       .spacing = 0.5f,
       .control = {true, false},
       .expand = {true, false},
       .children = {{{1, 1}, {1, -1}}, {{1, 1}, {2, -1}}, {{1, 1}, {3, -1}}},
       .expected = {{{1, 0.5f}, {4.f / 3, 1}}, {{1 + 4.f / 3 + 0.5f, 0.5f}, {7.f / 3, 1}},
                    {{1 + 11.f / 3 + 1, 0.5f}, {10.f / 3, 1}}}},
      {.name = "horizontal, sizes kept, the row centred and each child centred across",
       .kind = Kind::Horizontal,
       .group_size = {10, 2},
       .padding = {1, 1, 0.5f, 0.5f},
       .spacing = 0.5f,
       .alignment = Alignment::MiddleCenter,
       .children = {{{1, 0.5f}}, {{2, 1}}},
       .expected = {{{3.25f, 0.75f}, {1, 0.5f}}, {{4.75f, 0.5f}, {2, 1}}}},
      {.name = "horizontal, force expand without control keeps sizes in wider slots",
       .kind = Kind::Horizontal,
       .group_size = {6, 1},
       .expand = {true, false},
       .alignment = Alignment::UpperCenter,
       .children = {{{1, 1}}, {{1, 1}}},
       .expected = {{{1, 0}, {1, 1}}, {{4, 0}, {1, 1}}}},
      {.name = "horizontal, control of height with force expand fills the height",
       .kind = Kind::Horizontal,
       .group_size = {6, 3},
       .padding = {0, 0, 0.5f, 0.5f},
       .control = {false, true},
       .expand = {false, true},
       .children = {{{1, 1}}, {{2, 1}}},
       .expected = {{{0, 0.5f}, {1, 2}}, {{1, 0.5f}, {2, 2}}}},
      {.name = "vertical, control of width (expanded) and of height (preferred)",
       .kind = Kind::Vertical,
       .group_size = {4, 10},
       .spacing = 1,
       .control = {true, true},
       .expand = {true, false},
       .children = {{{1, 1}, {-1, 1}}, {{1, 1}, {-1, 2}}},
       .expected = {{{0, 0}, {4, 1}}, {{0, 2}, {4, 2}}},
       .expected_preferred = {0, 4}},
      {.name = "vertical, sizes kept, the column at the bottom right",
       .kind = Kind::Vertical,
       .group_size = {4, 10},
       .padding = {0, 0.5f, 0, 1},
       .spacing = 0.25f,
       .alignment = Alignment::LowerRight,
       .children = {{{1, 2}}, {{2, 1}}},
       .expected = {{{2.5f, 5.75f}, {1, 2}}, {{1.5f, 8}, {2, 1}}},
       .expected_preferred = {2.5f, 4.25f}},
      {.name = "grid, fixed column count fills rows from the top left",
       .kind = Kind::Grid,
       .group_size = {10, 10},
       .cell = {2, 1},
       .grid_spacing = {0.5f, 0.25f},
       .constraint = GridConstraint::FixedColumnCount,
       .constraint_count = 3,
       .children = {{}, {}, {}, {}, {}},
       .expected = {{{0, 0}, {2, 1}},
                    {{2.5f, 0}, {2, 1}},
                    {{5, 0}, {2, 1}},
                    {{0, 1.25f}, {2, 1}},
                    {{2.5f, 1.25f}, {2, 1}}},
       .expected_preferred = {7, 2.25f}},
      {.name = "grid, fixed column count with fewer children centres the cells used",
       .kind = Kind::Grid,
       .group_size = {10, 10},
       .alignment = Alignment::MiddleCenter,
       .cell = {2, 1},
       .grid_spacing = {0.5f, 0.25f},
       .constraint = GridConstraint::FixedColumnCount,
       .constraint_count = 3,
       .children = {{}, {}},
       .expected = {{{2.75f, 4.5f}, {2, 1}}, {{5.25f, 4.5f}, {2, 1}}}},
      {.name = "grid, flexible takes as many columns as the width holds",
       .kind = Kind::Grid,
       .group_size = {7.5f, 10},
       .padding = {0.5f, 0, 0, 0},
       .cell = {2, 2},
       .grid_spacing = {0.5f, 0.5f},
       .children = {{}, {}, {}, {}},
       .expected = {{{0.5f, 0}, {2, 2}}, {{3, 0}, {2, 2}}, {{5.5f, 0}, {2, 2}}, {{0.5f, 2.5f}, {2, 2}}}},
  };
  return cases;
}

TEST_F(LayoutGroupTest, GroupsPlaceAndSizeTheirChildren) {
  for (const LayoutCase& c : layout_cases()) {
    SCOPED_TRACE(c.name);
    LayoutGroup& group = build(c);
    group.relayout();
    const GameObject& g = group.game_object();
    // Stops the test on a mismatch, since the loop below indexes expected by child.
    ASSERT_EQ(g.child_count(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < g.child_count(); ++i) {
      SCOPED_TRACE("child " + std::to_string(i));
      const Placed& want = c.expected[static_cast<std::size_t>(i)];
      const Vec2 offset = offset_from_top_left(g.child(i), g);
      const Vec2 size = g.child(i).transform().size();
      EXPECT_NEAR(offset.x, want.offset.x, 1e-4f);
      EXPECT_NEAR(offset.y, want.offset.y, 1e-4f);
      EXPECT_NEAR(size.x, want.size.x, 1e-4f);
      EXPECT_NEAR(size.y, want.size.y, 1e-4f);
    }
    if (c.expected_preferred.x >= 0) {
      EXPECT_NEAR(group.preferred_size().x, c.expected_preferred.x, 1e-4f);
      EXPECT_NEAR(group.preferred_size().y, c.expected_preferred.y, 1e-4f);
    }
    world.destroy(group.game_object());
    // Carries out the destroy asked for above, so that groups of finished cases do not pile up in
    // the world.
    world.flush_destroys();
  }
}

// Pivots at opposite corners set the two positions apart from their rectangles, so the group has
// to allow for the pivot to keep A at 0 and B at 1.
TEST_F(LayoutGroupTest, ChildPivotsDoNotMoveTheirRectangles) {
  GameObject& group = make_rect(world, "Group", {6, 2});
  auto& row = group.add_component<HorizontalLayoutGroup>();
  row.set_child_force_expand_width(false);
  row.set_child_force_expand_height(false);
  GameObject& a = make_rect(world, "A", {1, 1}, &group);
  a.transform().set_pivot({0, 0});
  GameObject& b = make_rect(world, "B", {1, 1}, &group);
  b.transform().set_pivot({1, 1});
  row.relayout();
  EXPECT_EQ(offset_from_top_left(a, group), (Vec2{0, 0}));
  EXPECT_EQ(offset_from_top_left(b, group), (Vec2{1, 0}));
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
  GameObject& group = make_rect(world, "Group", {10, 1});
  auto& row = group.add_component<HorizontalLayoutGroup>();
  row.set_child_force_expand_width(false);
  GameObject& a = make_rect(world, "A", {1, 1}, &group);
  GameObject& hidden = make_rect(world, "Hidden", {1, 1}, &group);
  GameObject& ignored = make_rect(world, "Ignored", {1, 1}, &group);
  // Comes last, so a place given to either child before it would show as an offset of 2 or 3
  // instead of 1.
  GameObject& b = make_rect(world, "B", {1, 1}, &group);
  hidden.set_active(false);
  ignored.add_component<LayoutElement>().set_ignore_layout(true);
  ignored.transform().set_anchored_position({3, 3});
  row.relayout();
  EXPECT_FLOAT_EQ(offset_from_top_left(a, group).x, 0);
  EXPECT_FLOAT_EQ(offset_from_top_left(b, group).x, 1);
  EXPECT_EQ(ignored.transform().anchored_position(), (Vec2{3, 3}));
}

// What a player sees: rows appear, vanish and grow while the game runs, and the list follows in
// the frame it happens, without anyone calling relayout.
TEST_F(LayoutGroupTest, GroupsRelayOutInLateUpdateWhenChildrenChange) {
  GameObject& group = make_rect(world, "Column", {4, 10});
  auto& column = group.add_component<VerticalLayoutGroup>();
  column.set_child_force_expand_height(false);
  GameObject& first = make_rect(world, "First", {4, 1}, &group);
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(first, group).y, 0);

  GameObject& top = make_rect(world, "Top", {4, 2}, &group);
  // Created last but moved to the front, so a column that follows sibling order pushes First down
  // by Top's 2 units.
  top.set_as_first_sibling();
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(first, group).y, 2);

  top.transform().set_size({4, 3});
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(first, group).y, 3);

  top.set_active(false);
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(first, group).y, 0);

  // Brought back for a frame first, so that First is pushed down again and the destroy is what has
  // to move it to 0.
  top.set_active(true);
  step_frames(world, 1);
  world.destroy(top);
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(first, group).y, 0);
}

TEST_F(LayoutGroupTest, AMovedChildKeepsItsPlaceUntilTheLayoutChanges) {
  GameObject& group = make_rect(world, "Row", {10, 1});
  auto& row = group.add_component<HorizontalLayoutGroup>();
  row.set_child_force_expand_width(false);
  GameObject& a = make_rect(world, "A", {1, 1}, &group);
  step_frames(world, 1);
  a.transform().set_local_position({2, 0.5f, 0});  // as a tween would
  // These frames change nothing the layout depends on, so the group must not write its own
  // position over the new one.
  step_frames(world, 3);
  EXPECT_EQ(a.transform().local_position(), (Vec3{2, 0.5f, 0}));
  // With one child there is no gap to space, so the return to 0 shows that the layout placed the
  // child again.
  row.set_spacing(0.2f);  // a real change: the layout takes the child back
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(offset_from_top_left(a, group).x, 0);
}

TEST_F(LayoutGroupTest, NestedGroupsFollowTheSizeTheirParentGivesThemInTheSameFrame) {
  GameObject& outer = make_rect(world, "Outer", {8, 2});
  auto& row = outer.add_component<HorizontalLayoutGroup>();
  row.set_child_control_width(true);
  row.set_child_control_height(true);
  GameObject& left = make_rect(world, "Left", {1, 1}, &outer);
  GameObject& right = make_rect(world, "Right", {1, 1}, &outer);
  auto& inner = right.add_component<HorizontalLayoutGroup>();
  inner.set_child_control_width(true);
  inner.set_child_control_height(true);
  GameObject& leaf = make_rect(world, "Leaf", {1, 1}, &right);
  (void)left;
  // One call on the outer row has to size Right first and then run the inner row, or Leaf would be
  // fitted to the old width of 1. Force expand is left as it starts out, so two children without a
  // preferred size split 8 into 4 and 4, and Leaf gets all of Right's 4 by 2.
  row.relayout();
  EXPECT_FLOAT_EQ(right.transform().size().x, 4);
  EXPECT_FLOAT_EQ(leaf.transform().size().x, 4);
  EXPECT_FLOAT_EQ(leaf.transform().size().y, 2);
}

TEST_F(LayoutGroupTest, AContentSizeFitterGrowsAColumnWithItsRows) {
  GameObject& panel = make_rect(world, "Panel", {4, 10});
  auto& outer = panel.add_component<VerticalLayoutGroup>();
  outer.set_child_force_expand_height(false);
  GameObject& list = make_rect(world, "List", {4, 1}, &panel);
  GameObject& footer = make_rect(world, "Footer", {4, 1}, &panel);
  auto& column = list.add_component<VerticalLayoutGroup>();
  column.set_child_force_expand_height(false);
  column.set_spacing(0.5f);
  list.add_component<ContentSizeFitter>().set_vertical_fit(FitMode::PreferredSize);
  // Three rows of 1 and two gaps of 0.5 make the list 4 tall, and the third row starts at 2 * 1.5
  // = 3.
  for (int i = 0; i < 3; ++i) make_rect(world, "Row", {4, 1}, &list);
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(list.transform().size().y, 4);
  // The list began 1 tall, so the footer is at 4 only if the fitter's new height is used to place
  // it within the same frame.
  EXPECT_FLOAT_EQ(offset_from_top_left(footer, panel).y, 4);
  EXPECT_FLOAT_EQ(offset_from_top_left(list.child(2), list).y, 3);
}

}  // namespace
}  // namespace engine
