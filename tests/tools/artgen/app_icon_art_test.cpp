// The game's icon as launchers show it: a phone crops an icon marked "maskable" to a circle or a
// rounded square of its own, and shows what is transparent as a hole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <unistd.h>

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

// A desktop shows the icon as drawn: a rounded square on nothing, so the corners are clear and
// the wheel is whole.
class DesktopIcon : public ::testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsARoundedSquareWithClearCornersAndAnOpaqueMiddle) {
  Painter p(GetParam(), GetParam());
  draw_desktop_icon(p);
  const int last = p.width() - 1, middle = p.width() / 2;
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {middle, 0}, {0, middle}})
    EXPECT_EQ(Pixel(p, x, y) >> 24, 0u) << "at " << x << ", " << y;
  for (auto [x, y] : {std::pair{middle, middle}, {middle, p.width() / 8}, {p.width() / 8, middle}})
    EXPECT_EQ(Pixel(p, x, y) >> 24, 0xFFu) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(AtTheHicolorSizes, DesktopIcon, ::testing::ValuesIn(kDesktopIconSizes));

TEST(DesktopIconFiles, EveryHicolorSizeAndTheScalableSvgAreBaked) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("ww_icons_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  make_app_icon_art(root.string());
  for (int size : kDesktopIconSizes) {
    const auto file = root / "AppIcon" / "Desktop" / (std::to_string(size) + ".png");
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), size) << file;
    cairo_surface_destroy(png);
  }
  std::ifstream svg(root / "AppIcon" / "Desktop" / "scalable.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("</svg>"), std::string::npos) << "the SVG was not finished";
  EXPECT_NE(text.find("viewBox=\"0 0 512 512\""), std::string::npos) << text.substr(0, 400);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace artgen
