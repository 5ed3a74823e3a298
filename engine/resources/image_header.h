#pragma once
// The native size of a PNG or JPEG picture, read from its header without decoding it.
//
// The headless runtime has no image library and only needs sizes (native-size layout, hit areas); the
// desktop front end decodes the file itself. Reading the PNG IHDR chunk or the JPEG SOF segment takes a
// few bytes, so this is written by hand rather than pulling a decoder into the engine.
//
//   std::ifstream file(path, std::ios::binary);
//   if (auto size = read_image_size(file)) layout.set_size(size->width_px, size->height_px);
//
// The format is told by its signature, not by the file name. Anything else (other formats, a truncated or
// damaged header, a zero size) gives nullopt. The stream is read forwards from its current position.
#include <istream>
#include <optional>

namespace engine {

struct PixelSize {
  int width_px = 0;
  int height_px = 0;
  bool operator==(const PixelSize&) const = default;
};

std::optional<PixelSize> read_image_size(std::istream& in);

}  // namespace engine
