// The game's icon as launchers show it: a phone crops an icon marked "maskable" to a circle or a
// rounded square of its own, and shows what is transparent as a hole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

std::uint32_t Pixel(Painter& p, int x, int y) {
  cairo_surface_t* surface = cairo_get_target(p.cr());
  cairo_surface_flush(surface);
  std::uint32_t argb;
  std::memcpy(&argb,
              cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
  return argb;
}

class AppIcon : public ::testing::TestWithParam<int> {};

TEST_P(AppIcon, FillsItsSquareToTheEdges) {
  Painter p(GetParam(), GetParam());
  draw_app_icon(p);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) ASSERT_EQ(Pixel(p, x, y) >> 24, 0xFFu) << "at " << x << ", " << y;
}

TEST_P(AppIcon, KeepsTheWheelInsideTheCircleALauncherMayCropTo) {
  // The safe zone of a maskable icon is the circle of 40 % of the size about the middle: outside it
  // only the background, a vertical gradient, so each row there is one colour.
  Painter p(GetParam(), GetParam());
  draw_app_icon(p);
  const double middle = p.width() / 2.0, safe_radius = 0.4 * p.width();
  for (int y = 0; y < p.height(); ++y) {
    const std::uint32_t edge = Pixel(p, 0, y);
    for (int x = 0; x < p.width(); ++x) {
      if (std::hypot(x + 0.5 - middle, y + 0.5 - middle) <= safe_radius) continue;
      ASSERT_EQ(Pixel(p, x, y), edge) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AtTheSizesThePageShips, AppIcon, ::testing::Values(512, 192, 32));

}  // namespace
}  // namespace artgen
