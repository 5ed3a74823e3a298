// The level-clear titles: the words stay on the ribbon's band, however long the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "tools/artgen/art.h"

// Cairo's text goes through fontconfig and FreeType, which keep caches until exit; in a sanitizer
// build the leak check is told so, as it is for the baking run (cmake/lsan_suppressions.txt).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libfreetype\nleak:libcairo\n"; }

namespace artgen {
namespace {

// The columns in which a white pixel (the title's fill; the ribbon is coloured) appears.
struct WhiteSpan {
  int first = -1, last = -1;
};

WhiteSpan WhiteColumns(Painter& p) {
  cairo_surface_t* surface = cairo_get_target(p.cr());
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  WhiteSpan span;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      if (argb == 0xFFFFFFFFu) {
        if (span.first < 0 || x < span.first) span.first = x;
        span.last = std::max(span.last, x);
      }
    }
  return span;
}

TEST(RibbonTitle, KeepsEveryTitleInsideTheBandOfTheRibbon) {
  for (const char* title : {"LEVEL CLEAR!", "CHAPTER CLEAR!", "DAILY CLEAR!", "WONDERFUL CHAPTER CLEAR!"}) {
    SCOPED_TRACE(title);
    Painter p(600, 170);  // the size the game's titles are baked at
    draw_ribbon_title(p, title, Rgb::hex(0xFF8A3D));
    const WhiteSpan span = WhiteColumns(p);
    ASSERT_GE(span.first, 0) << "the title is drawn";
    // The band runs from 8 % to 92 % of the width; its rounded ends take 16 % of the height.
    const double band_left = 600 * 0.08 + 170 * 0.16, band_right = 600 * 0.92 - 170 * 0.16;
    EXPECT_GE(span.first, band_left);
    EXPECT_LE(span.last, band_right);
  }
}

TEST(RibbonTitle, TextIsShrunkOnlyWhenItIsWiderThanTheRoom) {
  Painter p(600, 170);
  EXPECT_DOUBLE_EQ(p.fitting_text_size_px("DAILY", 61.2, 400), 61.2);
  const double size = p.fitting_text_size_px("CHAPTER CLEAR!", 61.2, 200);
  EXPECT_LT(size, 61.2);
  EXPECT_LE(p.text_width_px("CHAPTER CLEAR!", size), 200);
  EXPECT_GT(p.text_width_px("CHAPTER CLEAR!", size), 190) << "no smaller than it must be";
}

}  // namespace
}  // namespace artgen
