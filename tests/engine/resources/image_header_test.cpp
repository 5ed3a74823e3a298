/*
 * Feeds picture bytes built in memory to the size reader and compares the answers with a table,
 * where an empty optional means the bytes must be refused. The JPEG cases put other segments ahead
 * of the frame segment that holds the size.
 */
#include "engine/resources/image_header.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/resources/asset_files.h"

namespace engine {
namespace {

using test::Bytes;

std::optional<PixelSize> size_of(const Bytes& bytes) {
  std::istringstream in(bytes);
  return read_image_size(in);
}

struct SizeCase {
  const char* what;
  Bytes bytes;
  std::optional<PixelSize> expected;
};

class ImageHeader : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageHeader, GivesTheNativeSizeOrNothing) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(size_of(c.bytes), c.expected) << c.what;
}

// The last FF with C0 00 11 looks just like the head of a real frame segment, 17 being the length
// jpeg_frame writes.
Bytes exif_app1() {
  // An APP1 whose payload is full of FF bytes: a reader that scans for markers instead of skipping
  // segments by length would take these for markers.
  return test::jpeg_segment(0xE1, Bytes("Exif\0\0", 6) + Bytes(40, '\xFF') + Bytes("\xC0\x00\x11", 3));
}

// C4 lies between the frame markers C0 and C2 but is not one. Taken for a frame, this segment
// would give 257 by 257, as each size field reads 0x0101.
Bytes huffman_table() { return test::jpeg_segment(0xC4, Bytes(20, '\x01')); }

// Twenty bytes of PNG end after the width, before the height; eight bytes of JPEG end between the
// two height bytes. In the fill case substr(1) drops the frame's own FF, which leaves FF FF C1:
// one fill byte, then the marker.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImageHeader,
    ::testing::Values(
        SizeCase{"png", test::png(37, 12), PixelSize{37, 12}},
        SizeCase{"wide png", test::png(4096, 1), PixelSize{4096, 1}},
        SizeCase{"baseline jpeg", test::jpeg_soi() + test::jfif_app0() + test::jpeg_frame(0xC0, 640, 480),
                 PixelSize{640, 480}},
        SizeCase{"progressive jpeg after exif and a huffman table",
                 test::jpeg_soi() + exif_app1() + huffman_table() + test::jpeg_frame(0xC2, 300, 200),
                 PixelSize{300, 200}},
        SizeCase{"jpeg with fill bytes before the frame marker",
                 test::jpeg_soi() + Bytes("\xFF\xFF", 2) + test::jpeg_frame(0xC1, 8, 9).substr(1),
                 PixelSize{8, 9}},
        SizeCase{"png with zero width", test::png(0, 5), std::nullopt},
        SizeCase{"png cut inside IHDR", test::png(37, 12).substr(0, 20), std::nullopt},
        SizeCase{"jpeg cut inside the frame",
                 (test::jpeg_soi() + test::jpeg_frame(0xC0, 64, 64)).substr(0, 8), std::nullopt},
        SizeCase{"jpeg that ends before any frame", test::jpeg_soi() + test::jfif_app0() + test::jpeg_eoi(),
                 std::nullopt},
        SizeCase{"gif", Bytes("GIF89a\x10\x00\x10\x00", 10), std::nullopt},
        SizeCase{"text", Bytes("hello, not a picture"), std::nullopt},
        SizeCase{"empty", Bytes(), std::nullopt}));

}  // namespace
}  // namespace engine
