// Per theme: the background, the wheel and its letters, the board's letters and cells, the themed
// buttons (each also pressed, "{name}1.png") and the theme's icon.
#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

std::string key(const ThemeColors& t, const std::string& file) {
  return "Theme" + std::to_string(t.id) + "/" + file;
}

// Paints the theme's pattern over a background that is already there. Positions follow the canvas
// size, while s scales the sizes given in pixels, such as radii and wave heights.
void motif(Painter& p, const ThemeColors& t, double s) {
  cairo_t* cr = p.cr();
  const double w = p.width(), h = p.height();
  switch (t.motif) {
    case Motif::SunRays: {
      const double cx = w / 2, cy = h * 0.3;
      for (int i = 0; i < 16; ++i) {
        // Sixteen rays start every 22.5 degrees and are half that wide, so ray and gap are equal.
        // Their length of twice the height carries them past the corners of the 720 by 1280
        // background.
        const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * h * 2, cy + std::sin(a0) * h * 2);
        cairo_line_to(cr, cx + std::cos(a1) * h * 2, cy + std::sin(a1) * h * 2);
        cairo_close_path(cr);
      }
      p.set({1, 1, 1}, 0.08);
      cairo_fill(cr);
      p.circle(cx, cy, 150 * s);
      // The glow's alpha falls to 0 exactly at the circle's rim, so no edge shows.
      p.fill_radial_gradient(cx, cy, 150 * s, {1, 1, 0.9}, {1, 0.95, 0.8}, 0.55, 0);
      break;
    }
    case Motif::Waves:
      for (int band = 0; band < 5; ++band) {
        // Bands start at 0.55 h to 0.95 h and each is filled down to the bottom, so the faint
        // white layers add up and the picture gets lighter lower down.
        const double y = h * (0.55 + band * 0.1);
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= w + 1; x += 8)
          cairo_line_to(cr, x, y + std::sin(x / w * 4 * M_PI + band) * 22 * s);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        p.set({1, 1, 1}, 0.06);
        cairo_fill(cr);
      }
      break;
    case Motif::Hills:
      for (int hill = 0; hill < 3; ++hill) {
        // The hills start lower one after another, and the later ones lie in front and are darker:
        // by 0, 0.1 and 0.2.
        const double base = h * (0.72 + hill * 0.1);
        cairo_move_to(cr, 0, base);
        for (double x = 0; x <= w + 1; x += 8)
          cairo_line_to(cr, x, base - std::sin(x / w * M_PI * (1.2 + hill * 0.5) + hill) * 60 * s);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        p.set(t.sky_bottom.darker(0.1 * hill), 0.35);
        cairo_fill(cr);
      }
      break;
    case Motif::Stars: {
      // A fixed seed gives the same stars on each run, so baking again does not change the
      // picture.
      unsigned seed = 12345;
      // The unsigned product wraps at 32 bits, and dividing by 2 to the power of 32 maps the
      // result to 0 up to but not including 1.
      auto next = [&] { return (seed = seed * 1103515245u + 12345u) / 4294967296.0; };
      for (int i = 0; i < 90; ++i) {
        // Each star takes four numbers in a fixed order: x, y, radius and, below, opacity. Adding,
        // removing or reordering a call moves the stars that follow. Radii run from 0.8 to 3
        // before scaling.
        const double x = next() * w, y = next() * h * 0.8, r = (0.8 + next() * 2.2) * s;
        p.circle(x, y, r);
        p.set({1, 1, 0.9}, 0.35 + next() * 0.5);
        cairo_fill(cr);
      }
      p.circle(w * 0.8, h * 0.12, 50 * s);
      p.set({1, 0.97, 0.85}, 0.9);
      cairo_fill(cr);
      // A slightly smaller disc in the upper sky colour, shifted right and up, covers part of the
      // moon and leaves a crescent. It has to follow the moon's fill.
      p.circle(w * 0.8 + 22 * s, h * 0.12 - 12 * s, 44 * s);
      p.set(t.sky_top);
      cairo_fill(cr);
      break;
    }
    case Motif::Bubbles: {
      unsigned seed = 777;
      auto next = [&] { return (seed = seed * 1103515245u + 12345u) / 4294967296.0; };
      for (int i = 0; i < 24; ++i) {
        // Draws three numbers here and a fourth for the opacity, giving radii from 20 to 80 before
        // scaling.
        const double x = next() * w, y = next() * h, r = (20 + next() * 60) * s;
        p.circle(x, y, r);
        p.set({1, 1, 1}, 0.1 + next() * 0.12);
        cairo_fill(cr);
      }
      break;
    }
  }
}

using IconPainter = std::function<void(Painter&, double cx, double cy, double r)>;

void icon_menu(Painter& p, double cx, double cy, double r) {
  for (int i = -1; i <= 1; ++i)
    p.rounded_rect(cx - r * 0.5, cy + i * r * 0.32 - r * 0.08, r, r * 0.16, r * 0.08);
  p.set({1, 1, 1});
  cairo_fill(p.cr());
}

void icon_tip(Painter& p, double cx, double cy, double r) {
  p.circle(cx, cy - r * 0.15, r * 0.42);
  p.rounded_rect(cx - r * 0.2, cy + r * 0.2, r * 0.4, r * 0.35, r * 0.08);
  p.set({1, 1, 0.85});
  cairo_fill(p.cr());
  // The thin darker line crosses the base of the bulb and has to come after the white fill to be
  // seen.
  cairo_set_line_width(p.cr(), r * 0.07);
  cairo_move_to(p.cr(), cx - r * 0.2, cy + r * 0.38);
  cairo_line_to(p.cr(), cx + r * 0.2, cy + r * 0.38);
  p.set({0.6, 0.5, 0.2});
  cairo_stroke(p.cr());
}

// Draws an arc with an arrowhead at its end, in whatever source the caller has set. Angles grow
// clockwise on screen, and the head is sized from width so that it keeps its proportion to the
// line.
void arrow_arc(Painter& p, double cx, double cy, double radius, double from, double to, double width) {
  cairo_t* cr = p.cr();
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy, radius, from, to);
  cairo_stroke(cr);
  // At to = pi / 2 the end is the lowest point of the circle and the direction of travel is (-1,
  // 0), so the head points left. The tip lies 1.6 widths ahead and the base spans 1.3 widths to
  // both sides.
  const double ex = cx + radius * std::cos(to), ey = cy + radius * std::sin(to);
  const double tx = -std::sin(to), ty = std::cos(to);  // the direction of travel
  const double nx = std::cos(to), ny = std::sin(to);
  cairo_move_to(cr, ex + tx * width * 1.6, ey + ty * width * 1.6);
  cairo_line_to(cr, ex + nx * width * 1.3, ey + ny * width * 1.3);
  cairo_line_to(cr, ex - nx * width * 1.3, ey - ny * width * 1.3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void icon_shuffle(Painter& p, double cx, double cy, double r) {
  // Set once before both calls, because arrow_arc chooses no colour itself.
  p.set({1, 1, 1});
  arrow_arc(p, cx, cy, r * 0.42, M_PI * 0.15, M_PI * 0.85, r * 0.12);
  arrow_arc(p, cx, cy, r * 0.42, M_PI * 1.15, M_PI * 1.85, r * 0.12);
}

void icon_store(Painter& p, double cx, double cy, double r) {
  draw_coin(p, cx - r * 0.1, cy, r * 0.45);
  // The plus badge overlaps the coin's upper right, so it is drawn after it.
  p.circle(cx + r * 0.38, cy - r * 0.32, r * 0.24);
  p.set({0.2, 0.75, 0.3});
  cairo_fill(p.cr());
  p.set({1, 1, 1});
  p.centred_text("+", cx + r * 0.38, cy - r * 0.32, r * 0.4);
}

void icon_gift(Painter& p, double cx, double cy, double r) {
  draw_gift(p, cx, cy, r * 1.1, Rgb::hex(0xFF5A6E), kGold);
}

void icon_back(Painter& p, double cx, double cy, double r) {
  cairo_t* cr = p.cr();
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, cx + r * 0.15, cy - r * 0.4);
  cairo_line_to(cr, cx - r * 0.25, cy);
  cairo_line_to(cr, cx + r * 0.15, cy + r * 0.4);
  p.set({1, 1, 1});
  cairo_stroke(cr);
}

void icon_daily(Painter& p, double cx, double cy, double r) {
  p.rounded_rect(cx - r * 0.45, cy - r * 0.4, r * 0.9, r * 0.85, r * 0.12);
  p.set({1, 1, 1});
  cairo_fill(p.cr());
  // The red strip reuses the sheet's left, top and width and covers its top quarter or so, which
  // makes the calendar's head.
  p.rounded_rect(cx - r * 0.45, cy - r * 0.4, r * 0.9, r * 0.25, r * 0.1);
  p.set(Rgb::hex(0xFF5A6E));
  cairo_fill(p.cr());
  p.set(kGoldDark);
  p.star(cx, cy + r * 0.12, r * 0.24, r * 0.1);
  cairo_fill(p.cr());
}

void icon_gear(Painter& p, double cx, double cy, double r) {
  cairo_t* cr = p.cr();
  for (int i = 0; i < 8; ++i) {
    // Points are transformed when they are added to the path, so restoring the matrix leaves each
    // tooth where the rotation put it and lets the circles below use plain coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * M_PI / 4);
    // A tooth reaches from 0.58 r in to 0.28 r, well inside the body's 0.42 r, so no gap opens
    // between tooth and body.
    cairo_rectangle(cr, -r * 0.11, -r * 0.58, r * 0.22, r * 0.3);
    cairo_restore(cr);
  }
  p.circle(cx, cy, r * 0.42);
  p.set({1, 1, 1});
  cairo_fill(cr);
  p.circle(cx, cy, r * 0.17);
  // The hub is a quarter-opaque black over white, so it shows as grey and not as a hole.
  p.set(Rgb::hex(0x000000), 0.25);
  cairo_fill(cr);
}

void icon_home(Painter& p, double cx, double cy, double r) {
  cairo_t* cr = p.cr();
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.02);  // the roof
  cairo_line_to(cr, cx, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.02);
  cairo_close_path(cr);
  p.set({1, 1, 1});
  cairo_fill(cr);
  // Filling keeps the source, so the walls come out in the roof's white without another set. The
  // door after them needs its own colour.
  p.rounded_rect(cx - r * 0.34, cy - r * 0.1, r * 0.68, r * 0.52, r * 0.06);
  cairo_fill(cr);
  p.rounded_rect(cx - r * 0.1, cy + r * 0.12, r * 0.2, r * 0.3, r * 0.04);
  p.set(Rgb::hex(0x000000), 0.25);
  cairo_fill(cr);
}

// Gives buttons without a picture something to call; calling an empty std::function would throw.
void icon_none(Painter&, double, double, double) {}

// The name is also the file name: "Btn_Menu" gives Btn_Menu.png and, pressed, Btn_Menu1.png. The
// icon is painted on top of the finished round button.
struct ThemedButton {
  const char* name;
  int size_px;
  IconPainter icon;
};

// The themed buttons, named after the scene objects that show them.
const ThemedButton kButtons[] = {
    {"Btn_Menu", 120, icon_menu},
    {"Btn_Tip", 130, icon_tip},
    {"Btn_Shuffle", 130, icon_shuffle},
    {"Btn_Store", 120, icon_store},
    {"Btn_Gift", 130, icon_gift},
    {"Btn_Back", 110, icon_back},
    {"Btn_Daily", 130, icon_daily},
    {"Btn_Setting", 120, icon_gear},
    {"Btn_Round", 120, icon_none},
    {"Btn_Home", 110, icon_home},
    {"Btn_FreeCoins", 120, icon_none},  // the level panel's free-coin button; its coin lies over it
    // the home screen's
    {"OpenSettings", 120, icon_gear},
    {"OpenShop", 120, icon_store},
    {"OpenBox", 140, icon_gift},
};

struct ThemedPill {
  const char* name;
  bool secondary;  // the warm second colour instead of the theme's accent
};

// Wide buttons whose label the scene writes over them.
const ThemedPill kPills[] = {{"Btn_Play", false}, {"Play", false}, {"ToDailyScene", true}};
constexpr Rgb kSecondary = Rgb::hex(0xFF9F43);  // light: its label is dark ink

// Turns success into 1 or 0 so that callers can add it to their count.
int save(Painter& p, const std::string& root, const std::string& k) { return p.save(root, k) ? 1 : 0; }

}  // namespace

void draw_background(Painter& p, const ThemeColors& t, double scale) {
  cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
  p.fill_vertical_gradient(t.sky_top, t.sky_bottom, 0, p.height());
  motif(p, t, scale);
}

void draw_round_button(Painter& p, double cx, double cy, double radius, Rgb color, bool pressed) {
  const Rgb base = pressed ? color.darker(0.18) : color;
  // Edged twice, dark outside and light inside, so that it stands out on light and dark ground.
  p.circle(cx, cy + radius * 0.08, radius);
  p.set(base.darker(0.35), 0.9);
  cairo_fill(p.cr());
  const double lift = pressed ? radius * 0.05 : 0;
  p.circle(cx, cy + lift, radius * 0.94);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
  const Rgb top = base.lighter(0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
  cairo_set_source(p.cr(), g);
  cairo_fill(p.cr());
  cairo_pattern_destroy(g);
  cairo_set_line_width(p.cr(), radius * 0.07);
  p.circle(cx, cy + lift, radius * 0.9);
  p.set({1, 1, 1}, 0.9);
  cairo_stroke(p.cr());
  cairo_set_line_width(p.cr(), radius * 0.08);
  p.circle(cx, cy + lift, radius * 0.96);
  p.set(base.darker(0.6));
  cairo_stroke(p.cr());
}

namespace {

// The word display's board: the theme's disc colour edged in the theme's letter colour; with a
// verdict, a band of its colour just inside the edge.
int save_word_display(const std::string& root, const ThemeColors& t, const std::string& file, Rgb inside,
                      unsigned verdict) {
  Painter p(120, 90);
  p.rounded_rect(4, 4, 112, 82, 24);
  p.set(inside, 0.97);
  cairo_fill(p.cr());
  if (verdict != 0) {
    p.rounded_rect(9, 9, 102, 72, 20);
    cairo_set_line_width(p.cr(), 7);
    p.set(Rgb::hex(verdict));
    cairo_stroke(p.cr());
  }
  p.rounded_rect(4, 4, 112, 82, 24);
  cairo_set_line_width(p.cr(), 3);
  p.set(t.wheel_letter);
  cairo_stroke(p.cr());
  return save(p, root, key(t, file));
}

// The background, the wheel and its chosen disc, the word display's board and a hinted cell's halo.
int make_background_and_wheel(const std::string& root, const ThemeColors& t) {
  int written = 0;
  {
    Painter p(720, 1280);
    draw_background(p, t);
    written += save(p, root, key(t, "BG.png"));
  }
  {
    // 490 pixels: the wheel is drawn at its picture's size (4.9 units).
    Painter p(490, 490);
    p.circle(245, 252, 229);
    p.set({0, 0, 0}, 0.18);
    cairo_fill(p.cr());
    p.circle(245, 245, 229);
    p.set(t.wheel, t.wheel_alpha);
    cairo_fill(p.cr());
    written += save(p, root, key(t, "Wheel.png"));
  }
  {
    Painter p(140, 140);
    p.circle(70, 70, 66);
    p.fill_radial_gradient(70, 60, 70, t.accent.lighter(0.2), t.accent);
    written += save(p, root, key(t, "Select.png"));
  }
  {
    // The word display above the wheel: the wheel's own disc colour, on which the theme's letters
    // are drawn to be read (white on most themes, the night-blue disc under theme 4's yellow).
    // Its edge is drawn in the letters' colour, which stands out on the theme's background.
    written += save_word_display(root, t, "Connect/Board.png", t.wheel, 0);
  }
  // The verdicts on the word display, the same board in a band of the verdict's colour inside its
  // edge: new answer, not a word, found already, extra word. The hues stay apart for a red-green
  // colour-blind eye too (bluish green, vermilion, dark grey, blue), and a mark and a word say it besides.
  static constexpr unsigned kVerdicts[4] = {0x009E73, 0xD55E00, 0x4A4652, 0x0072B2};
  for (int i = 0; i < 4; ++i)
    written += save_word_display(root, t, "Connect/" + std::to_string(i) + ".png", t.wheel, kVerdicts[i]);
  {
    // The halo of a hinted board cell: a ring just outside the cell, open in the middle, so the
    // half-shown letter inside stays readable (the halo lies behind it).
    Painter p(140, 140);
    for (int i = 3; i >= 1; --i) {
      p.rounded_rect(9, 9, 122, 122, 26);
      cairo_set_line_width(p.cr(), 7 + 4.0 * i);
      p.set(t.accent, 0.12);
      cairo_stroke(p.cr());
    }
    // The ring itself in the hinted letter's colour, which stands out on the theme's background.
    p.rounded_rect(9, 9, 122, 122, 26);
    cairo_set_line_width(p.cr(), 7);
    p.set(t.hint_letter);
    cairo_stroke(p.cr());
    p.rounded_rect(9, 9, 122, 122, 26);
    cairo_set_line_width(p.cr(), 2.5);
    p.set({1, 1, 1}, 0.85);
    cairo_stroke(p.cr());
    written += save(p, root, key(t, "Hint.png"));
  }
  return written;
}

// The wheel's letters and the board's letter tiles, A to Z.
int make_letters(const std::string& root, const ThemeColors& t) {
  int written = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string letter(1, static_cast<char>(c - 'a' + 'A'));
    {
      Painter p(120, 120);
      p.set(t.wheel_letter);
      p.centred_text(letter, 60, 60, 86);
      written += save(p, root, key(t, std::string("Letters/") + c + ".png"));
    }
    {
      Painter p(100, 100);
      p.rounded_rect(3, 5, 94, 94, 18);
      p.set(t.tile.darker(0.3), 0.9);
      cairo_fill(p.cr());
      p.rounded_rect(3, 2, 94, 92, 18);
      p.fill_vertical_gradient(t.tile.lighter(0.08), t.tile, 2, 94);
      // The letter fills most of its tile, so a board of many short cells still reads at a glance;
      // the wide letters (M, W) shrink to stand inside the tile's rounded edge.
      constexpr double kTileLetterPx = 96, kTileLetterWidestPx = 86;
      const double width = p.text_width_px(letter, kTileLetterPx);
      p.set(t.tile_letter);
      p.centred_text(letter, 50, 48, width > kTileLetterWidestPx ? kTileLetterPx * kTileLetterWidestPx / width : kTileLetterPx);
      written += save(p, root, key(t, std::string("Letters2/") + c + ".png"));
    }
    {
      // A hinted letter: no tile, the letter on its empty cell with a bar under it, so the hint
      // shows by its shape as well as its colour.
      Painter p(100, 100);
      p.set(t.hint_letter);
      p.centred_text(letter, 50, 44, 60);
      p.rounded_rect(28, 80, 44, 8, 4);
      cairo_fill(p.cr());
      written += save(p, root, key(t, std::string("Hinted/") + c + ".png"));
    }
  }
  return written;
}

// The board's empty cells, plain and the reward word's.
int make_cells(const std::string& root, const ThemeColors& t) {
  int written = 0;
  for (bool reward : {false, true}) {
    Painter p(100, 100);
    p.rounded_rect(4, 4, 92, 92, 18);
    p.set(reward ? kGold.lighter(0.5) : t.cell, reward ? std::max(0.75, t.cell_alpha) : t.cell_alpha);
    cairo_fill_preserve(p.cr());
    // Edged in the letters' colour, which stands out on the theme's background.
    cairo_set_line_width(p.cr(), 6);
    p.set(reward ? kGoldDark : t.wheel_letter);
    cairo_stroke(p.cr());
    written += save(p, root, key(t, reward ? "Empty_Reward.png" : "Empty.png"));
  }
  return written;
}

// The round buttons with their icons and the wide pill buttons, each with its pressed look.
int make_buttons(const std::string& root, const ThemeColors& t) {
  int written = 0;
  for (const ThemedButton& b : kButtons)
    for (bool pressed : {false, true}) {
      Painter p(b.size_px, b.size_px);
      const double c = b.size_px / 2.0, r = b.size_px * 0.44;
      draw_round_button(p, c, c - b.size_px * 0.02, r, t.accent, pressed);
      b.icon(p, c, c - b.size_px * 0.02 + (pressed ? r * 0.05 : 0), r);
      written += save(p, root, key(t, std::string(b.name) + (pressed ? "1" : "") + ".png"));
    }
  for (const ThemedPill& pill : kPills)
    for (bool pressed : {false, true}) {
      Painter p(420, 140);
      const Rgb color = pill.secondary ? kSecondary : t.accent;
      const Rgb base = pressed ? color.darker(0.18) : color;
      p.rounded_rect(10, 18, 400, 112, 56);
      p.set(base.darker(0.35));
      cairo_fill(p.cr());
      p.rounded_rect(10, pressed ? 16 : 10, 400, 112, 56);
      p.fill_vertical_gradient(base.lighter(0.1), base, 10, 122);
      p.rounded_rect(40, pressed ? 22 : 16, 340, 36, 18);
      p.set({1, 1, 1}, 0.12);
      cairo_fill(p.cr());
      // Edged dark outside and light inside, as the round buttons are.
      p.rounded_rect(18, pressed ? 24 : 18, 384, 96, 48);
      cairo_set_line_width(p.cr(), 5);
      p.set({1, 1, 1}, 0.9);
      cairo_stroke(p.cr());
      p.rounded_rect(12, pressed ? 18 : 12, 396, 108, 54);
      cairo_set_line_width(p.cr(), 6);
      p.set(base.darker(0.6));
      cairo_stroke(p.cr());
      written += save(p, root, key(t, std::string(pill.name) + (pressed ? "1" : "") + ".png"));
    }
  return written;
}

// The theme's tile on the chooser and a chapter's plate on the chapter map.
int make_chooser_and_map_art(const std::string& root, const ThemeColors& t) {
  int written = 0;
  {
    Painter p(200, 200);
    p.rounded_rect(6, 6, 188, 188, 32);
    cairo_save(p.cr());
    cairo_clip_preserve(p.cr());
    p.fill_vertical_gradient(t.sky_top, t.sky_bottom, 0, 200);
    p.circle(100, 118, 56);
    p.set(t.wheel, t.wheel_alpha);
    cairo_fill(p.cr());
    p.set(t.wheel_letter);
    p.centred_text("A", 100, 92, 30);
    p.centred_text("B", 74, 134, 30);
    p.centred_text("C", 126, 134, 30);
    cairo_restore(p.cr());
    // Edged white inside a dark line: the tile stands out on every theme's background.
    p.rounded_rect(6, 6, 188, 188, 32);
    cairo_set_line_width(p.cr(), 6);
    p.set({1, 1, 1}, 0.95);
    cairo_stroke(p.cr());
    p.rounded_rect(3, 3, 194, 194, 35);
    cairo_set_line_width(p.cr(), 4);
    p.set(Rgb::hex(0x2B2233));
    cairo_stroke(p.cr());
    written += save(p, root, key(t, "Icon.png"));
  }
  {
    // A chapter's plate on the chapter map: a light card with the theme's accent down its left
    // edge, drawn near white so the map's tints (white, light grey) read on it.
    Painter p(640, 140);
    p.box_shadow(10, 10, 620, 118, 30, 8, 0.22);
    p.rounded_rect(10, 8, 620, 118, 30);
    p.set({1, 1, 1});
    cairo_fill(p.cr());
    cairo_save(p.cr());
    p.rounded_rect(10, 8, 620, 118, 30);
    cairo_clip(p.cr());
    cairo_rectangle(p.cr(), 10, 8, 26, 118);
    p.fill_vertical_gradient(t.accent.lighter(0.2), t.accent, 8, 126);
    cairo_restore(p.cr());
    written += save(p, root, key(t, "ChapterPlate.png"));
  }
  return written;
}

}  // namespace

int make_theme_art(const std::string& root, const ThemeColors& t) {
  return make_background_and_wheel(root, t) + make_letters(root, t) + make_cells(root, t) +
         make_buttons(root, t) + make_chooser_and_map_art(root, t);
}

}  // namespace artgen
