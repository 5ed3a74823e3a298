// shotcheck: whether a screenshot shows a drawn game rather than a blank or single-colour window.
//
//   shotcheck FILE.png [MIN_COLOURS]    prints "FILE: W x H, N colours"; exit 0 when N >= MIN_COLOURS
//                                        (default 64), 1 when fewer, 2 when the file is not a PNG
//
// Colours are counted exactly (every distinct RGB value). Screenshots of different renderers differ
// by a few thousand pixels, so checks compare counts with a margin, never bytes.
#include <CLI/CLI.hpp>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_set>

int main(int argc, char** argv) {
  CLI::App app("whether a screenshot shows a drawn game", "shotcheck");
  app.set_help_flag();  // the usage line is the help
  bool help = false;
  std::string file;
  long wanted = 64;
  app.add_flag("-h,--help", help);
  app.add_option("FILE.png", file);
  app.add_option("MIN_COLOURS", wanted)->check(CLI::Range(1L, std::numeric_limits<long>::max()));
  bool understood = true;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    understood = false;
  }
  if (understood && help && argc == 2) {
    std::printf("usage: shotcheck FILE.png [MIN_COLOURS]\n");
    return 0;
  }
  if (!understood || help || file.empty()) {
    std::fprintf(stderr, "usage: shotcheck FILE.png [MIN_COLOURS]   (MIN_COLOURS a whole number from 1)\n");
    return 2;
  }
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "shotcheck: %s is not a readable PNG\n", file.c_str());
    cairo_surface_destroy(image);
    return 2;
  }
  cairo_surface_flush(image);
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  std::unordered_set<std::uint32_t> colours;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(y) * stride);
    for (int x = 0; x < w; ++x) colours.insert(row[x] & 0x00FFFFFFu);
  }
  cairo_surface_destroy(image);
  std::printf("%s: %d x %d, %zu colours\n", file.c_str(), w, h, colours.size());
  return static_cast<long>(colours.size()) >= wanted ? 0 : 1;
}
