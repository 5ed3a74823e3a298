#pragma once
// Contrast measured on a drawn picture, as a player's eye meets it: the WCAG contrast ratio
// (1 .. 21) between the ink of a text or a letter and what lies behind it, and between a cell's,
// a plate's or a mark's edge and what surrounds it.
//
// The picture is 32-bit ARGB pixels (what SDL's software renderer draws). Boxes are in pixels,
// y down, and are clipped to the picture.
//
//   DrawnPicture picture{surface->pixels, surface->pitch / 4, 540, 960};
//   double ink = ink_contrast(picture, {{10, 20}, {200, 60}});    // a text's lines
//   double edge = edge_contrast(picture, {{40, 300}, {110, 370}});  // a cell against the board
#include <cstdint>

namespace app::tour {

// WCAG's floors: a text (and a letter) against what lies behind it; a part of a control (a cell, a
// plate, a mark) against its surroundings.
inline constexpr double kLeastTextContrast = 4.5;
inline constexpr double kLeastPartContrast = 3.0;

struct PixelBox {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

struct DrawnPicture {
  const void* pixels = nullptr;
  int pitch_px = 0;  // pixels from one row to the next
  int width_px = 0, height_px = 0;

  Rgb8 at(int x, int y) const;
};

// Relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double luminance(Rgb8 c);
// (lighter + 0.05) / (darker + 0.05).
double contrast_ratio(double luminance_a, double luminance_b);

// The ink against its ground inside `box`: the box's pixels split in two by their lightness (the
// split that keeps each side most alike, Otsu's), then the median lightness of one side against
// the other's. A box of one colour reads 1.
double ink_contrast(const DrawnPicture& picture, PixelBox box);

// How the edge of the thing in `box` stands out from its surroundings: on each side, along lines
// across its middle third, the surroundings a few pixels outside the box against the pixel, from
// the box's edge to a third of the way in, that differs most from them (a rim or an outline
// counts, as it shows where the thing ends), the best line of the side; then the second worst of
// the sides that lie inside the picture. A box with no
// side in the picture reads 21 (nothing to judge).
double edge_contrast(const DrawnPicture& picture, PixelBox box);

}  // namespace app::tour
