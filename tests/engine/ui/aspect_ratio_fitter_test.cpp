/*
 * Checks that a fitter keeps a child rectangle at a given width-to-height ratio while its parent
 * changes size, and that a ratio of 0 turns this off. One fitter runs through the whole table, so
 * a size left over from one case has to be replaced in the next. Mode and parent size are set
 * first and a frame is stepped before the size is read.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

TEST(AspectRatioFitter, KeepsItsShapeWhileCoveringOrStandingInAParentThatIsResized) {
  struct Case {
    const char* what;
    AspectMode mode;
    Vec2 parent;
    Vec2 size;
  };
  // A 9:16 picture.
  const std::vector<Case> cases = {
      {"covers a 9:16 panel exactly", AspectMode::EnvelopeParent, {7.2f, 12.8f}, {7.2f, 12.8f}},
      {"covers a wider panel by its width, cut above and below",
       AspectMode::EnvelopeParent,
       {12, 12.8f},
       {12, 12 * 16.0f / 9}},
      {"covers a narrower panel by its height, cut at the sides",
       AspectMode::EnvelopeParent,
       {5.9f, 12.8f},
       {7.2f, 12.8f}},
      {"stands in a wider panel by its height", AspectMode::FitInParent, {12, 12.8f}, {7.2f, 12.8f}},
      {"stands in a narrower panel by its width", AspectMode::FitInParent, {5.4f, 12.8f}, {5.4f, 9.6f}},
  };
  World world;
  GameObject& panel = test::make_rect(world, "Panel", {7.2f, 12.8f});
  GameObject& picture = test::make_rect(world, "Picture", {1, 1}, &panel);
  auto& fitter = picture.add_component<AspectRatioFitter>(AspectMode::EnvelopeParent, 9.0f / 16);
  // In the 5.9 by 12.8 panel the width would give a height of 5.9 * 16 / 9, about 10.5, too short
  // to cover, so the height decides: 12.8 * 9 / 16 = 7.2 wide.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fitter.set_mode(c.mode);
    panel.transform().set_size(c.parent);
    test::step_frames(world, 1);
    EXPECT_NEAR(picture.transform().size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(picture.transform().size().y, c.size.y, 1e-4f);
  }
}

TEST(AspectRatioFitter, LeavesTheSizeAloneWithoutAnAspect) {
  World world;
  GameObject& panel = test::make_rect(world, "Panel", {7.2f, 12.8f});
  GameObject& picture = test::make_rect(world, "Picture", {2, 3}, &panel);
  // An aspect of 0 gives no shape to keep, so {2, 3} has to survive two frames.
  picture.add_component<AspectRatioFitter>(AspectMode::EnvelopeParent, 0.0f);
  test::step_frames(world, 2);
  EXPECT_EQ(picture.transform().size(), (Vec2{2, 3}));
}

}  // namespace
}  // namespace engine
