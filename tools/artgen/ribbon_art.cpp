// The level-clear titles' ribbon.
#include <algorithm>
#include <string>

#include "tools/artgen/art.h"

namespace artgen {

void draw_ribbon_title(Painter& p, const std::string& text, Rgb color) {
  const double w = p.width(), h = p.height();
  cairo_t* cr = p.cr();
  for (int side : {-1, 1}) {  // the ribbon's folded tails
    // Subtracting side times a width moves inwards from either edge: the tail's inner end is at
    // 0.14 w on the left and 0.86 w on the right. The band, painted later, covers those ends.
    const double x = side < 0 ? 0 : w;
    cairo_move_to(cr, x, h * 0.3);
    cairo_line_to(cr, x - side * w * 0.14, h * 0.3);
    cairo_line_to(cr, x - side * w * 0.14, h * 0.95);
    cairo_line_to(cr, x, h * 0.95);
    cairo_line_to(cr, x - side * w * 0.05, h * 0.62);
    cairo_close_path(cr);
    p.set(color.darker(0.25));
    cairo_fill(cr);
  }
  const double band_x = w * 0.08, band_w = w * 0.84, radius = h * 0.16;
  p.rounded_rect(band_x, h * 0.08, band_w, h * 0.72, radius);
  p.fill_vertical_gradient(color.lighter(0.2), color, h * 0.08, h * 0.8);
  // The text, outline included, stays inside the band's straight part.
  const double outline_px = h * 0.03;
  // With w 600 and h 150 this is 504 - 48 - 9 = 447 pixels.
  const double room_px = band_w - 2 * radius - 2 * outline_px;
  const double size_px = p.fitting_text_size_px(text, h * 0.36, room_px);
  // 0.44 h is the middle of the band, which runs from 0.08 h to 0.8 h.
  p.outlined_text(text, w / 2, h * 0.44, size_px, {1, 1, 1}, color.darker(0.4), outline_px);
}

}  // namespace artgen
