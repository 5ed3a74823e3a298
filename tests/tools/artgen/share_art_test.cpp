// The share dialog's pictures as a phone attaches them: the icon square, the card in the
// proportions of a link preview, both opaque to their edges (a preview shows no hole).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

TEST(ShareArt, TheIconAndTheCardAreWrittenAtTheirSizesAndOpaqueToTheEdges) {
  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "share_art";
  std::filesystem::remove_all(root);
  EXPECT_EQ(make_share_art(root.string()), 2);
  struct Picture {
    const char* key;
    int width, height;
  };
  for (const Picture& picture : {Picture{"Share/Icon.png", 512, 512}, Picture{"Share/ShareImage.png", 1200, 630}}) {
    SCOPED_TRACE(picture.key);
    cairo_surface_t* png = cairo_image_surface_create_from_png((root / picture.key).c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), picture.width);
    EXPECT_EQ(cairo_image_surface_get_height(png), picture.height);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        std::uint32_t argb;
        std::memcpy(&argb, data + y * stride + x * 4, 4);
        ASSERT_EQ(argb >> 24, 0xFFu) << "at " << x << ", " << y;
      }
    cairo_surface_destroy(png);
  }
}

}  // namespace
}  // namespace artgen
