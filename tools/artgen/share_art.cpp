// The pictures a phone's share dialog attaches (the game's ZunShare writes them to the app's data
// folder): the game's icon, and a card in the proportions link previews use (1200 x 630): the
// letter wheel on the left, the title's tiles and a line saying what the game is on the right, on
// the icon's warm gradient.
#include <cmath>
#include <string>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

constexpr unsigned kCardTiles[4] = {0xE8505B, 0x0F8BC6, 0x3E9B5C, 0x7B5CD6};  // the title's tiles
constexpr unsigned kCardInk = 0x4A3355;

void draw_card_wheel(Painter& p, double cx, double cy, double radius) {
  cairo_t* cr = p.cr();
  p.circle(cx, cy + radius * 0.035, radius);
  p.set(Rgb::hex(0x8A4A3A), 0.35);
  cairo_fill(cr);
  p.circle(cx, cy, radius);
  p.fill_vertical_gradient(Rgb::hex(0xFFFDF8), Rgb::hex(0xF6E9DA), cy - radius, cy + radius);
  const std::string ring = "SHAREWORD";
  const double ring_radius = radius * 0.69;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double angle = -M_PI / 2 + static_cast<double>(i) * 2 * M_PI / static_cast<double>(ring.size());
    p.set(Rgb::hex(kCardInk));
    p.centred_text(std::string(1, ring[i]), cx + ring_radius * std::cos(angle), cy + ring_radius * std::sin(angle),
                   radius * 0.3);
  }
  // A word being spelled: the swipe line through three letters, as a finger leaves it.
  cairo_set_line_width(cr, radius * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (std::size_t k : {std::size_t{5}, std::size_t{6}, std::size_t{7}}) {
    const double angle = -M_PI / 2 + static_cast<double>(k) * 2 * M_PI / static_cast<double>(ring.size());
    const double x = cx + ring_radius * std::cos(angle), y = cy + ring_radius * std::sin(angle);
    if (k == 5)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  p.set(Rgb::hex(kCardTiles[1]), 0.55);
  cairo_stroke(cr);
  const double tile = radius * 0.5;
  const Rgb red = Rgb::hex(kCardTiles[0]);
  p.rounded_rect(cx - tile / 2, cy - tile / 2 + tile * 0.08, tile, tile, tile * 0.22);
  p.set(red.darker(0.35));
  cairo_fill(cr);
  p.rounded_rect(cx - tile / 2, cy - tile / 2, tile, tile, tile * 0.22);
  p.fill_vertical_gradient(red.lighter(0.25), red, cy - tile / 2, cy + tile / 2);
  p.set({1, 1, 1});
  p.centred_text("W", cx, cy - tile * 0.02, tile * 0.68);
}

// The word on tiles centred on `centre_x`, their tops at `top`.
void draw_title_tiles(Painter& p, const std::string& word, double centre_x, double top, double size,
                      int colour_offset) {
  cairo_t* cr = p.cr();
  const double gap = size * 0.1;
  const double left = centre_x - (static_cast<double>(word.size()) * (size + gap) - gap) / 2;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Rgb c = Rgb::hex(kCardTiles[(i + static_cast<std::size_t>(colour_offset)) % 4]);
    const double cx = left + static_cast<double>(i) * (size + gap) + size / 2, cy = top + size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, ((i % 2) ? 1 : -1) * 0.06);
    p.rounded_rect(-size / 2, -size / 2 + size * 0.06, size, size, size * 0.19);
    p.set(c.darker(0.35));
    cairo_fill(cr);
    p.rounded_rect(-size / 2, -size / 2, size, size, size * 0.19);
    p.fill_vertical_gradient(c.lighter(0.25), c, -size / 2, size / 2);
    p.set({1, 1, 1});
    p.centred_text(std::string(1, word[i]), 0, -size * 0.02, size * 0.65);
    cairo_restore(cr);
  }
}

}  // namespace

void draw_share_card(Painter& p) {
  cairo_t* cr = p.cr();
  const double scale = p.width() / 1200.0;
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, 1200, 630);
  p.fill_vertical_gradient(Rgb::hex(0xFFB27A), Rgb::hex(0xF0765E), 0, 630);
  // A soft light behind the wheel, as the home screen's.
  p.circle(330, 315, 300);
  p.fill_radial_gradient(330, 315, 300, {1, 1, 0.92}, {1, 0.9, 0.8}, 0.5, 0.0);
  draw_card_wheel(p, 330, 315, 230);
  draw_title_tiles(p, "WORD", 900, 120, 110, 0);
  draw_title_tiles(p, "WHEEL", 900, 262, 94, 1);
  const std::string line = "Swipe the letters, fill the board";
  const double size = p.fitting_text_size_px(line, 40, 500);
  p.set(Rgb::hex(0x5A2E22), 0.35);
  p.centred_text(line, 902, 455, size);
  p.set({1, 1, 1});
  p.centred_text(line, 900, 452, size);
}

int make_share_art(const std::string& root) {
  int n = 0;
  {
    Painter p(512, 512);
    draw_app_icon(p);
    n += p.save(root, "Share/Icon.png") ? 1 : 0;
  }
  {
    Painter p(1200, 630);
    draw_share_card(p);
    n += p.save(root, "Share/ShareImage.png") ? 1 : 0;
  }
  return n;
}

}  // namespace artgen
