/*
 * Drives a ScrollRect through its setters, its drag handlers and whole world frames, and reads the
 * outcome back from the content's anchored position. The list is 6 units taller than its viewport,
 * so while it is clamped that position runs from 0 at the top to 6 at the end. Position setters
 * and drags show at once, while flick motion and the change callback are read after step_frames.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::step_frames;

// A 4 × 4 viewport over a 4 × 10 list whose top starts at the viewport's top.
class ScrollRectTest : public ::testing::Test {
 protected:
  // The anchors stretch the content to the viewport's width, so size_delta is 0 across and the
  // full 10 down. With the pivot on its top edge, an anchored y of 0 shows the start of the list.
  ScrollRectTest() {
    content.transform().set_anchors({0, 1}, {1, 1});
    content.transform().set_pivot({0.5f, 1});
    content.transform().rect_data().size_delta = {0, 10};
    scroll.set_content(&content);
    scroll.set_horizontal(false);
    step_frames(world, 1);
  }
  float content_y() const { return content.transform().anchored_position().y; }
  PointerEvent at(Vec2 world_position) const { return {.screen_position = {}, .world_position = world_position}; }

  // Declared first because the references below are initialised from it, in this order, before the
  // constructor's body runs.
  World world;
  GameObject& view = test::make_rect(world, "Scroll", {4, 4});
  GameObject& content = world.create("Content", &view);
  ScrollRect& scroll = view.add_component<ScrollRect>();
};

// The scale runs against the position, y = (1 - n) × 6: 0 gives 6 and 0.5 gives 3.
TEST_F(ScrollRectTest, VerticalPositionReadsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_FLOAT_EQ(scroll.vertical_normalized_position(), 1);
  scroll.set_vertical_normalized_position(0);
  EXPECT_FLOAT_EQ(content_y(), 6);
  EXPECT_FLOAT_EQ(scroll.vertical_normalized_position(), 0);
  scroll.set_vertical_normalized_position(0.5f);
  EXPECT_FLOAT_EQ(content_y(), 3);
  EXPECT_FLOAT_EQ(scroll.normalized_position().y, 0.5f);
}

// Under the default movement type 0 + 20 is cut to 6 and 6 - 30 to 0, while Unrestricted keeps the
// whole 20.
TEST_F(ScrollRectTest, ClampedContentIsPulledBackOverTheViewport) {
  scroll.move_content({0, 20});
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(content_y(), 6);
  scroll.move_content({0, -30});
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(content_y(), 0);

  scroll.set_movement_type(MovementType::Unrestricted);
  scroll.move_content({0, 20});
  step_frames(world, 1);
  EXPECT_FLOAT_EQ(content_y(), 20);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongTheEnabledAxisOnly) {
  scroll.on_begin_drag(at({0, 0}));
  EXPECT_TRUE(scroll.is_dragging());
  // Offsets count from where the drag began, not from the last event: 1.5 and then 3 leave the
  // content at 3, not 4.5. No frame is stepped, so on_drag itself has to move it.
  scroll.on_drag(at({0, 1.5f}));
  EXPECT_FLOAT_EQ(content_y(), 1.5f);
  scroll.on_drag(at({1, 3}));  // sideways is ignored: horizontal scrolling is off
  EXPECT_FLOAT_EQ(content_y(), 3);
  EXPECT_FLOAT_EQ(content.transform().anchored_position().x, 0);
  scroll.on_drag(at({0, 50}));  // never past the end
  EXPECT_FLOAT_EQ(content_y(), 6);
  scroll.on_end_drag(at({0, 50}));
  EXPECT_FALSE(scroll.is_dragging());
}

TEST_F(ScrollRectTest, AFlickKeepsScrollingAndSlowsDown) {
  scroll.on_begin_drag(at({0, 0}));
  // Each drag is followed by a frame, which gives the movement a duration to take its velocity
  // from.
  for (int i = 1; i <= 30; ++i) {
    scroll.on_drag(at({0, 0.05f * static_cast<float>(i)}));
    step_frames(world, 1);
  }
  scroll.on_end_drag(at({0, 1.5f}));
  EXPECT_NEAR(scroll.velocity().y, 3, 0.1f);  // 0.05 units a frame at 60 frames a second
  const float released_at = content_y();
  step_frames(world, 1);
  const float first_step = content_y() - released_at;
  EXPECT_GT(first_step, 0);
  step_frames(world, 30);
  const float before = content_y();
  step_frames(world, 1);
  EXPECT_LT(content_y() - before, first_step);
  step_frames(world, 300);
  EXPECT_EQ(scroll.velocity().y, 0);
  EXPECT_GT(content_y(), released_at + 1);  // about speed / ln(1 / deceleration) further
  EXPECT_LT(content_y(), 6);
}

TEST_F(ScrollRectTest, AFlickStopsAtTheEndOfTheContent) {
  scroll.set_velocity({0, 100});
  step_frames(world, 120);
  EXPECT_FLOAT_EQ(content_y(), 6);
  EXPECT_EQ(scroll.velocity().y, 0);
}

TEST_F(ScrollRectTest, ValueChangedIsHeardOnceAFrameTheContentMoved) {
  std::vector<float> heard;
  scroll.on_value_changed().add_listener([&](Vec2 p) { heard.push_back(p.y); });
  step_frames(world, 2);
  EXPECT_TRUE(heard.empty());
  // Two changes within one frame are reported once, with the later value, and the second frame
  // adds nothing.
  scroll.set_vertical_normalized_position(0.25f);
  scroll.set_vertical_normalized_position(0.5f);
  step_frames(world, 2);
  EXPECT_EQ(heard, std::vector<float>{0.5f});
}

// A dialog pops its board in from nothing: a list on the board, grown and to one side of its
// centre (as a wide screen lays it), is clamped every frame of the pop, and its content stays
// over it, never pushed sideways.
TEST(ScrollRectOnABoard, AListBesideTheBoardsCentreKeepsItsContentOverItWhileTheBoardPopsInFromNothing) {
  World world;
  GameObject& board = test::make_rect(world, "Board", {12, 8});
  GameObject& side = test::make_rect(world, "Side", {6, 8}, &board);
  side.transform().set_anchored_position({3, -1});
  side.transform().set_local_scale({1.5f, 1.5f, 1});
  GameObject& view = test::make_rect(world, "Scroll", {4, 4}, &side);
  view.transform().set_anchored_position({0.5f, 0});
  GameObject& content = world.create("Content", &view);
  content.transform().set_anchors({0, 1}, {1, 1});
  content.transform().set_pivot({0.5f, 1});
  content.transform().rect_data().size_delta = {0, 10};
  ScrollRect& scroll = view.add_component<ScrollRect>();
  scroll.set_content(&content);
  scroll.set_horizontal(false);
  step_frames(world, 1);
  // At scale 0 the whole board falls onto one point, so world positions can't be turned back into
  // local ones. 1.1 is the overshoot before the board settles at 1.
  for (const float s : {0.0f, 0.3f, 1.1f, 1.0f}) {
    board.transform().set_local_scale({s, s, s});
    step_frames(world, 1);
  }
  EXPECT_FLOAT_EQ(content.transform().anchored_position().x, 0);
  // Half of the 6 hidden units is still 3, as the position is in the viewport's own units whatever
  // its parents' scale.
  scroll.set_vertical_normalized_position(0.5f);
  EXPECT_FLOAT_EQ(content.transform().anchored_position().y, 3);
}

}  // namespace
}  // namespace engine
