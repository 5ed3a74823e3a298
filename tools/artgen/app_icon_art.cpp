// The game's icon for a phone's home screen and a browser tab: a letter wheel on the home screen's
// colours, drawn on a 512-unit square and scaled to each size. The square is filled to its edges and
// the wheel keeps inside the middle 80 %, so a launcher that crops the icon to a circle or a rounded
// square (a "maskable" icon) cuts no letter.
//
// A desktop's menu and dock show an icon as it is drawn, so the desktop's copy is the same picture
// cut to a rounded square with a narrow clear margin, at the sizes of the hicolor icon theme and as
// one scalable SVG for any other.
#include <cmath>
#include <string>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

constexpr unsigned kTiles[4] = {0xE8505B, 0x0F8BC6, 0x3E9B5C, 0x7B5CD6};  // the title's tiles

}  // namespace

void draw_app_icon(Painter& p) {
  cairo_t* cr = p.cr();
  const double scale = p.width() / 512.0;
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, 512, 512);
  p.fill_vertical_gradient(Rgb::hex(0xFFB27A), Rgb::hex(0xF0765E), 0, 512);
  // The wheel: a cream disc with a ring of letters, the middle one on the title's red tile.
  p.circle(256, 262, 178);
  p.set(Rgb::hex(0x8A4A3A), 0.35);
  cairo_fill(cr);
  p.circle(256, 256, 178);
  p.fill_vertical_gradient(Rgb::hex(0xFFFDF8), Rgb::hex(0xF6E9DA), 78, 434);
  const std::string ring = "ORDHEL";
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double angle = -M_PI / 2 + static_cast<double>(i) * 2 * M_PI / static_cast<double>(ring.size());
    p.set(Rgb::hex(0x4A3355));
    p.centred_text(std::string(1, ring[i]), 256 + 122 * std::cos(angle), 256 + 122 * std::sin(angle), 62);
  }
  const Rgb tile = Rgb::hex(kTiles[0]);
  p.rounded_rect(206, 214, 100, 100, 22);
  p.set(tile.darker(0.35));
  cairo_fill(cr);
  p.rounded_rect(206, 206, 100, 100, 22);
  p.fill_vertical_gradient(tile.lighter(0.25), tile, 206, 306);
  p.set({1, 1, 1});
  p.centred_text("W", 256, 254, 68);
}

void draw_desktop_icon(Painter& p) {
  cairo_t* cr = p.cr();
  cairo_save(cr);
  const double unit = p.width() / 512.0;
  p.rounded_rect(16 * unit, 16 * unit, 480 * unit, 480 * unit, 96 * unit);
  cairo_clip(cr);
  draw_app_icon(p);
  cairo_restore(cr);
}

int make_app_icon_art(const std::string& root) {
  int n = 0;
  for (int size_px : {512, 192, 32}) {
    Painter p(size_px, size_px);
    draw_app_icon(p);
    n += p.save(root, "AppIcon/" + std::to_string(size_px) + ".png") ? 1 : 0;
  }
  for (int size_px : kDesktopIconSizes) {
    Painter p(size_px, size_px);
    draw_desktop_icon(p);
    n += p.save(root, "AppIcon/Desktop/" + std::to_string(size_px) + ".png") ? 1 : 0;
  }
  Painter svg(512, 512, root + "/AppIcon/Desktop/scalable.svg");
  draw_desktop_icon(svg);
  n += svg.finish_svg() ? 1 : 0;
  return n;
}

}  // namespace artgen
