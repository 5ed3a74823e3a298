/*
 * Checks that a canvas takes its rectangle from a camera, given directly or found through the
 * world, and passes a screen resize on to a bar stretched along its top edge.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

TEST(CanvasTest, ItsRectangleIsTheCameraViewAndFollowsAResize) {
  World world;
  Camera camera({1080, 1920});
  GameObject& root = world.create("Canvas");
  auto& canvas = root.add_component<Canvas>(&camera);
  GameObject& bar = world.create("TopBar", &root);
  bar.transform().set_anchors({0, 1}, {1, 1});
  bar.transform().set_pivot({0.5f, 1});
  bar.transform().rect_data().size_delta = {0, 1};

  // The view is 12.8 units high, so the width is 12.8 * 1080 / 1920 = 7.2; centred on the origin,
  // its top edge lies at 6.4, where the bar's pivot sits.
  EXPECT_NEAR(root.transform().size().x, 7.2f, 1e-5f);
  EXPECT_NEAR(root.transform().size().y, 12.8f, 1e-5f);
  EXPECT_NEAR(bar.transform().size().x, 7.2f, 1e-5f);
  EXPECT_NEAR(bar.transform().position().y, 6.4f, 1e-5f);

  camera.set_screen_size_px({1920, 1080});
  test::step_frames(world, 1);
  EXPECT_NEAR(bar.transform().size().x, 12.8f * 1920 / 1080, 1e-4f);
  EXPECT_EQ(Canvas::of(bar), &canvas);
}

TEST(CanvasTest, UsesTheWorldsCameraWhenGivenNone) {
  World world;
  Camera camera({1000, 1000});
  world.provide<Camera>(camera);
  GameObject& root = world.create("Canvas");
  root.add_component<Canvas>();
  EXPECT_NEAR(root.transform().size().x, 12.8f, 1e-5f);
}

}  // namespace
}  // namespace engine
