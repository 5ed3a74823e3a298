/*
 * Checks the geometry an image works out from its sprite, fill settings and rectangle: the filled
 * part, the native size and the aspect-preserving fit. No frame is stepped here, so a setter has
 * to show in the next read. Rectangles are relative to the pivot, which starts in the middle of
 * the 2 by 1 object, so the full one runs from -1 to 1 and from -0.5 to 0.5.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

class ImageTest : public ::testing::Test {
 protected:
  World world;
  GameObject& obj = test::make_rect(world, "Image", {2, 1});
  Image& image = obj.add_component<Image>();
};

TEST_F(ImageTest, FillAmountIsClampedToZeroThroughOne) {
  struct Case {
    float given, stored;
  };
  // NaN fails comparisons, so a plain clamp could let it through; it has to be stored as 0.
  const std::vector<Case> cases = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {NAN, 0}, {INFINITY, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    image.set_fill_amount(c.given);
    EXPECT_FLOAT_EQ(image.fill_amount(), c.stored);
  }
}

TEST_F(ImageTest, LinearFillsShowThePartFromTheirOrigin) {
  image.set_type(ImageType::Filled);
  image.set_fill_amount(0.25f);
  image.set_fill_method(FillMethod::Horizontal);
  image.set_fill_origin(OriginHorizontal::Left);
  // A quarter of the width 2 is 0.5, so the left fill ends at -1 + 0.5 = -0.5.
  EXPECT_EQ(image.linear_fill_rect(), (Rect2{{-1, -0.5f}, {-0.5f, 0.5f}}));
  image.set_fill_origin(OriginHorizontal::Right);
  EXPECT_EQ(image.linear_fill_rect(), (Rect2{{0.5f, -0.5f}, {1, 0.5f}}));
  image.set_fill_method(FillMethod::Vertical);
  image.set_fill_origin(OriginVertical::Top);
  EXPECT_EQ(image.linear_fill_rect(), (Rect2{{-1, 0.25f}, {1, 0.5f}}));
  image.set_type(ImageType::Simple);  // a simple image ignores the amount
  EXPECT_EQ(image.linear_fill_rect(), (Rect2{{-1, -0.5f}, {1, 0.5f}}));
}

TEST_F(ImageTest, NativeSizeIsTheActiveSpritesPixelsAtTheGivenDensity) {
  image.set_sprite({"Theme1/Empty.png", 128, 64, true});
  image.set_native_size(100);
  EXPECT_EQ(obj.transform().size(), (Vec2{1.28f, 0.64f}));

  image.set_override_sprite({"Theme1/Pressed.png", 50, 150, true});
  // The override wins over the sprite: 50 / 50 = 1 wide and 150 / 50 = 3 high.
  image.set_native_size(50);
  EXPECT_EQ(obj.transform().size(), (Vec2{1, 3}));

  image.set_override_sprite({});  // back to the sprite
  image.set_native_size(64);
  EXPECT_EQ(obj.transform().size(), (Vec2{2, 1}));
}

TEST_F(ImageTest, NativeSizeLeavesTheSizeAloneWithoutAPictureOrADensity) {
  image.set_sprite({"Missing.png", 0, 0, false});
  image.set_native_size(100);
  EXPECT_EQ(obj.transform().size(), (Vec2{2, 1}));
  image.set_sprite({"a.png", 10, 10, true});
  // Zero and negative densities must change nothing, as dividing by them would give an infinite or
  // negative size.
  image.set_native_size(0);
  image.set_native_size(-5);
  EXPECT_EQ(obj.transform().size(), (Vec2{2, 1}));
}

TEST_F(ImageTest, PreserveAspectFitsThePictureOnThePivotsSide) {
  image.set_sprite({"square.png", 64, 64, true});
  EXPECT_EQ(image.drawn_rect(), (Rect2{{-1, -0.5f}, {1, 0.5f}}));  // stretched without it
  image.set_preserve_aspect(true);
  EXPECT_EQ(image.drawn_rect(), (Rect2{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
  // With the pivot in the corner the rectangle runs from 0 to 2, and the 1 by 1 picture moves to
  // its left end instead of the middle.
  obj.transform().set_pivot({0, 0});
  EXPECT_EQ(image.drawn_rect(), (Rect2{{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace engine
