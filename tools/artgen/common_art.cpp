// Pictures every theme shares: coins, stars, the gift, locks, arrows, the guide's finger, combo
// words, the word display's marks, dialog boards and buttons, level-clear titles, monthly badges.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

// Colours shared by several pictures: kPanel, for example, fills both the dialog board and the
// level row, so a change here shows in both.
constexpr Rgb kPanel = Rgb::hex(0xFFFDF8);
constexpr Rgb kInk = Rgb::hex(0x4A3355);
constexpr Rgb kGreen = Rgb::hex(0x3DBE6A);
constexpr Rgb kBlue = Rgb::hex(0x3D8BEF);
constexpr Rgb kRed = Rgb::hex(0xEF5350);
constexpr Rgb kGrey = Rgb::hex(0x9E9AA8);

// Turns the result of a save into 1 or 0 so that callers can add it up. A failed file is left out
// of the count and the run goes on with the next picture.
int save(Painter& p, const std::string& root, const std::string& k) { return p.save(root, k) ? 1 : 0; }

// The dialogs' wide buttons carry white words: each colour is deep enough for them (4.5:1 and
// more over the whole plate, its light top included).
constexpr Rgb kButtonGreen = Rgb::hex(0x1D6B33);
constexpr Rgb kButtonBlue = Rgb::hex(0x1850A3);
constexpr Rgb kButtonRed = Rgb::hex(0xC62828);
constexpr Rgb kButtonGrey = Rgb::hex(0x55515F);

void wide_button(Painter& p, Rgb color, bool pressed) {
  const Rgb base = pressed ? color.darker(0.18) : color;
  const double w = p.width() - 12, h = p.height() - 16;
  p.rounded_rect(6, 12, w, h, h / 2);
  p.set(base.darker(0.45));
  cairo_fill(p.cr());
  p.rounded_rect(6, pressed ? 10 : 6, w, h, h / 2);
  p.fill_vertical_gradient(base.lighter(0.1), base, 6, 6 + h);
  // Edged light inside, so it stands out on a dark screen as on a light board.
  p.rounded_rect(11, (pressed ? 10 : 6) + 5, w - 10, h - 10, h / 2 - 5);
  cairo_set_line_width(p.cr(), 4);
  p.set({1, 1, 1}, 0.85);
  cairo_stroke(p.cr());
}

// Draws the shackle first and the body over its feet: the legs end at cy + 0.05 s while the body
// starts at cy - 0.02 s, which hides their ends. The whole lock reaches from about cy - 0.40 s to
// cy + 0.48 s, so cy is not quite its middle.
void padlock(Painter& p, double cx, double cy, double s, Rgb body) {
  cairo_t* cr = p.cr();
  cairo_set_line_width(cr, s * 0.12);
  // With y growing downwards, the angles from pi to 2 pi run over the top from left to right, so
  // the next line continues down the right leg. The path must be empty on entry, or cairo joins
  // its last point to the arc.
  cairo_arc(cr, cx, cy - s * 0.12, s * 0.22, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + s * 0.22, cy + s * 0.05);
  // The arc ended on the right, so the left leg is a separate piece of the same path, stroked
  // together with the rest.
  cairo_move_to(cr, cx - s * 0.22, cy + s * 0.05);
  cairo_line_to(cr, cx - s * 0.22, cy - s * 0.12);
  p.set(body.darker(0.2));
  cairo_stroke(cr);
  p.rounded_rect(cx - s * 0.34, cy - s * 0.02, s * 0.68, s * 0.5, s * 0.1);
  p.fill_vertical_gradient(body.lighter(0.2), body, cy, cy + s * 0.5);
  p.circle(cx, cy + s * 0.2, s * 0.07);
  p.set(body.darker(0.5));
  cairo_fill(cr);
}

void arrow(Painter& p, bool right, Rgb color) {
  const double w = p.width(), h = p.height();
  draw_round_button(p, w / 2, h / 2, w * 0.44, color, false);
  cairo_t* cr = p.cr();
  // Mirrors the chevron about the centre. In a 100-pixel picture the right arrow runs (42,30),
  // (62,50), (42,70) and the left one (58,30), (38,50), (58,70).
  const double d = right ? 1 : -1;
  cairo_set_line_width(cr, w * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, w / 2 - d * w * 0.08, h * 0.3);
  cairo_line_to(cr, w / 2 + d * w * 0.12, h * 0.5);
  cairo_line_to(cr, w / 2 - d * w * 0.08, h * 0.7);
  p.set({1, 1, 1});
  cairo_stroke(cr);
}

void badge(Painter& p, int month) {
  const double w = p.width();
  static constexpr unsigned kMonthColors[12] = {0x64B5F6, 0xF06292, 0x81C784, 0xFFB74D, 0xBA68C8, 0x4DD0E1,
                                                0xFF8A65, 0xAED581, 0x9575CD, 0xE57373, 0x4FC3F7, 0xFFD54F};
  const Rgb c = Rgb::hex(kMonthColors[(month - 1) % 12]);
  p.star(w / 2, w / 2, w * 0.48, w * 0.36, 12);
  p.set(kGoldDark);
  cairo_fill(p.cr());
  p.circle(w / 2, w / 2, w * 0.34);
  p.fill_radial_gradient(w / 2, w * 0.42, w * 0.4, c.lighter(0.35), c);
  static const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  p.outlined_text(kMonths[(month - 1) % 12], w / 2, w / 2, w * 0.18, {1, 1, 1}, c.darker(0.4), w * 0.015);
}

}  // namespace

// Works from back to front: a dark disc set lower as the edge, the face, an inner ring and a star.
// The edge reaches 1.08 r below the centre, so callers need more room below than above.
void draw_coin(Painter& p, double cx, double cy, double r) {
  p.circle(cx, cy + r * 0.08, r);
  p.set(kGoldDark);
  cairo_fill(p.cr());
  p.circle(cx, cy, r);
  // The gradient's centre lies up and to the left of the coin's, which makes the light seem to
  // come from there.
  p.fill_radial_gradient(cx - r * 0.3, cy - r * 0.3, r * 1.4, kGold.lighter(0.5), kGold);
  cairo_set_line_width(p.cr(), r * 0.1);
  p.circle(cx, cy, r * 0.72);
  p.set(kGoldDark, 0.7);
  cairo_stroke(p.cr());
  p.star(cx, cy, r * 0.45, r * 0.2);
  p.set(kGoldDark, 0.85);
  cairo_fill(p.cr());
}

void draw_gift(Painter& p, double cx, double cy, double size, Rgb box, Rgb ribbon) {
  cairo_t* cr = p.cr();
  const double s = size / 2;
  p.rounded_rect(cx - s * 0.8, cy - s * 0.2, s * 1.6, s * 1.0, s * 0.1);
  p.fill_vertical_gradient(box.lighter(0.15), box.darker(0.1), cy - s * 0.2, cy + s * 0.8);
  p.rounded_rect(cx - s * 0.9, cy - s * 0.5, s * 1.8, s * 0.36, s * 0.1);
  p.fill_vertical_gradient(box.lighter(0.3), box, cy - s * 0.5, cy - s * 0.14);
  cairo_rectangle(cr, cx - s * 0.14, cy - s * 0.5, s * 0.28, s * 1.3);
  p.set(ribbon);
  cairo_fill(cr);
  for (int side : {-1, 1}) {  // the bow
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + side * s * 0.7, cy - s * 1.1, cx + side * s * 0.75, cy - s * 0.4, cx,
                   cy - s * 0.5);
    p.set(ribbon.darker(0.08));
    cairo_fill(cr);
  }
}

// Takes the fingertip as its anchor, so a caller places the point that touches and the hand
// follows below. The shape reaches 16 s to the left, 50 s to the right and 112 s down, plus half
// the outline.
void draw_finger(Painter& p, double tip_x, double tip_y, double s) {
  cairo_t* cr = p.cr();
  const Rgb skin = Rgb::hex(0xFFD9B8), edge = Rgb::hex(0xB9835A);
  // The index finger pointing up, then the fist below it.
  p.rounded_rect(tip_x - 14 * s, tip_y, 28 * s, 80 * s, 14 * s);
  // Both rectangles go into one path: the fill merges them, but the stroke also draws their edges
  // where they overlap.
  p.rounded_rect(tip_x - 16 * s, tip_y + 50 * s, 66 * s, 62 * s, 20 * s);
  p.set(skin);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3 * s);
  p.set(edge);
  cairo_stroke(cr);
  // Paints the finger again, 58 long, over the fist's top edge at 50, so that no line cuts across
  // the finger. The line width set above still applies.
  p.rounded_rect(tip_x - 14 * s, tip_y, 28 * s, 58 * s, 14 * s);
  p.set(skin);
  cairo_fill_preserve(cr);
  p.set(edge);
  cairo_stroke(cr);
  p.rounded_rect(tip_x - 8 * s, tip_y + 6 * s, 16 * s, 14 * s, 6 * s);
  p.set({1, 1, 1}, 0.6);
  cairo_fill(cr);
}

namespace {

// Stars, the coin, the gift box, the padlock, the arrows and the guide's finger.
int make_stars_coins_and_gifts(const std::string& root) {
  int n = 0;
  {
    Painter p(44, 44);
    p.star(22, 23, 20, 9);
    p.set(kGold);
    cairo_fill_preserve(p.cr());
    cairo_set_line_width(p.cr(), 2.5);
    p.set(kGoldDark);
    cairo_stroke(p.cr());
    n += save(p, root, "Empty_Star.png");
  }
  for (bool lit : {true, false}) {
    Painter p(90, 90);
    p.star(45, 47, 42, 19);
    p.set(lit ? kGoldDark : kGrey.darker(0.55));
    cairo_fill(p.cr());
    // An unlit star is light grey inside its dark edge: the figure on it and its edge both read.
    p.star(45, 44, 40, 18);
    p.fill_vertical_gradient(lit ? kGold.lighter(0.4) : kGrey.lighter(0.65), lit ? kGold : kGrey.lighter(0.45), 4,
                             84);
    p.star(45, 44, 38, 17);
    cairo_set_line_width(p.cr(), 4);
    p.set(lit ? kGoldDark.darker(0.3) : kGrey.darker(0.55));
    cairo_stroke(p.cr());
    n += save(p, root, lit ? "Star.png" : "Star_Gray.png");
  }
  // The daily screen's three medals: a star in the medal's metal, rimmed white inside a dark line
  // so that it stands out over any theme's dimmed picture.
  for (auto [name, metal] : {std::pair{"Bronze", Rgb::hex(0xE08A4A)}, {"Silver", Rgb::hex(0xC9C6D2)},
                             {"Gold", kGold}}) {
    Painter p(90, 90);
    p.star(45, 46, 44, 21);
    p.set(Rgb::hex(0x2B2233));
    cairo_fill(p.cr());
    p.star(45, 46, 40, 19);
    p.set({1, 1, 1});
    cairo_fill(p.cr());
    p.star(45, 46, 31, 14);
    p.fill_vertical_gradient(metal.lighter(0.35), metal, 10, 80);
    n += save(p, root, std::string("Medal/") + name + ".png");
  }
  {
    Painter p(80, 80);
    draw_coin(p, 40, 38, 34);
    n += save(p, root, "Coin.png");
  }
  for (const char* k : {"Gift.png", "Success/Gift.png"}) {
    Painter p(240, 240);
    draw_gift(p, 120, 140, 200, Rgb::hex(0xFF5A6E), kGold);
    n += save(p, root, k);
  }
  {
    Painter p(90, 90);
    padlock(p, 45, 42, 80, kInk);  // dark: it stands on a grey (locked) button
    n += save(p, root, "Lock.png");
  }
  for (bool right : {false, true}) {
    Painter p(100, 100);
    arrow(p, right, kBlue);
    n += save(p, root, right ? "Arrow_Right.png" : "Arrow_Left.png");
  }
  {
    Painter p(130, 170);
    draw_finger(p, 48, 8, 1.2);
    n += save(p, root, "Guide/Finger.png");
  }
  return n;
}

// What a word shows as it is judged: the combo words and their board, the word chip's marks, the
// chosen letters and the news dot.
int make_word_marks(const std::string& root) {
  int n = 0;
  static const char* kCombo[4] = {"GOOD!", "GREAT!", "EXCELLENT!", "AMAZING!"};
  static constexpr unsigned kComboColors[4] = {0x3DBE6A, 0x3D8BEF, 0xB15CE6, 0xFF7043};
  for (int i = 0; i < 4; ++i) {
    Painter p(440, 120);
    const Rgb c = Rgb::hex(kComboColors[i]);
    p.outlined_text(kCombo[i], 220, 60, 68, {1, 1, 1}, c.darker(0.1), 7);
    n += save(p, root, "Combo/" + std::to_string(i + 1) + ".png");
  }
  {
    Painter p(480, 160);
    p.rounded_rect(8, 8, 464, 144, 72);
    p.fill_radial_gradient(240, 80, 260, Rgb::hex(0xFFF3B0), kGold, 0.95, 0.0);
    n += save(p, root, "Combo/Board.png");
  }
  {
    // A dark pill under white words written over a theme's sky (the word display's verdict, the
    // hint's price, the home screen's notes): they read on any theme's background.
    Painter p(240, 44);
    p.rounded_rect(2, 2, 236, 40, 20);
    p.set(Rgb::hex(0x26222E), 0.9);
    cairo_fill(p.cr());
    n += save(p, root, "SkyTag.png");
  }
  // A chosen wheel letter: white over the theme's chosen disc (Theme{n}/Select.png), in the
  // place and size of the theme's own letters.
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string letter(1, static_cast<char>(c - 'a' + 'A'));
    Painter p(120, 120);
    p.set({0, 0, 0}, 0.18);
    p.centred_text(letter, 60, 62, 86);
    p.set({1, 1, 1});
    p.centred_text(letter, 60, 60, 86);
    n += save(p, root, std::string("Letters_On/") + c + ".png");
  }
  {
    // The badge of news on a home button: a round red dot in a white rim.
    Painter p(64, 64);
    p.circle(32, 33, 29);
    p.set({0, 0, 0}, 0.2);
    cairo_fill(p.cr());
    p.circle(32, 32, 29);
    p.set({1, 1, 1});
    cairo_fill(p.cr());
    p.circle(32, 32, 23);
    p.fill_radial_gradient(28, 26, 26, Rgb::hex(0xFF6B6B), Rgb::hex(0xE02424));
    n += save(p, root, "Home/RedDot.png");
  }
  for (bool on : {false, true}) {
    Painter p(32, 32);
    p.circle(16, 16, 12);
    p.set(on ? kBlue : kGrey.lighter(0.4));
    cairo_fill(p.cr());
    n += save(p, root, on ? "Dot_On.png" : "Dot.png");
  }
  return n;
}

// The dialogs' parts: the board, the close button, the settings switch and the wide buttons.
int make_dialog_parts(const std::string& root) {
  int n = 0;
  {
    Painter p(640, 760);
    p.box_shadow(20, 20, 600, 720, 48, 14, 0.25);
    p.rounded_rect(20, 20, 600, 720, 48);
    p.set(kPanel);
    cairo_fill(p.cr());
    n += save(p, root, "Dialog/Board.png");
  }
  {
    Painter p(100, 100);
    draw_round_button(p, 50, 48, 42, kRed, false);
    cairo_set_line_width(p.cr(), 9);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    for (int s : {-1, 1}) {
      cairo_move_to(p.cr(), 50 - 15, 48 - 15 * s);
      cairo_line_to(p.cr(), 50 + 15, 48 + 15 * s);
    }
    p.set({1, 1, 1});
    cairo_stroke(p.cr());
    n += save(p, root, "Dialog/Close.png");
  }
  {
    // The settings switch: a soft track that reads "ON" and "OFF" through the layout's texts, and
    // the round knob that slides over the word that does not apply.
    Painter p(260, 124);
    p.rounded_rect(4, 6, 252, 112, 56);
    p.set({0, 0, 0}, 0.12);
    cairo_fill(p.cr());
    p.rounded_rect(4, 2, 252, 112, 56);
    p.fill_vertical_gradient(Rgb::hex(0xE4DED4), Rgb::hex(0xD8D0C4), 2, 114);
    // Edged, so the track stands out from the dialog's light board.
    p.rounded_rect(6, 4, 248, 108, 54);
    cairo_set_line_width(p.cr(), 5);
    p.set(Rgb::hex(0x7A6E62));
    cairo_stroke(p.cr());
    n += save(p, root, "Settings/Switch.png");
    Painter k(112, 112);
    k.circle(56, 60, 50);
    k.set({0, 0, 0}, 0.22);
    cairo_fill(k.cr());
    k.circle(56, 54, 50);
    k.fill_radial_gradient(46, 40, 60, Rgb::hex(0xFFFFFF), Rgb::hex(0xE6E1DA));
    // Edged, so the knob stands out from the dialog's light board it slides over.
    k.circle(56, 54, 47);
    cairo_set_line_width(k.cr(), 5);
    k.set(Rgb::hex(0x7A6E62));
    cairo_stroke(k.cr());
    n += save(k, root, "Settings/Knob.png");
  }
  for (auto [name, color] : {std::pair{"Green", kButtonGreen}, {"Blue", kButtonBlue}, {"Red", kButtonRed},
                             {"Grey", kButtonGrey}})
    for (bool pressed : {false, true}) {
      Painter p(320, 110);
      wide_button(p, color, pressed);
      n += save(p, root, std::string("Dialog/Button_") + name + (pressed ? "1" : "") + ".png");
    }
  return n;
}

// The chapter map's level rows, the cleared mark and the play and replay buttons.
int make_chapter_map_parts(const std::string& root) {
  int n = 0;
  {
    // A level's row under an unfolded chapter: a soft cream strip.
    Painter p(600, 110);
    p.rounded_rect(6, 8, 588, 94, 24);
    p.set({0, 0, 0}, 0.12);
    cairo_fill(p.cr());
    p.rounded_rect(6, 4, 588, 94, 24);
    p.set(kPanel);
    cairo_fill(p.cr());
    n += save(p, root, "Chapter/Level.png");
  }
  {
    Painter p(80, 80);  // the mark of a cleared level: a green disc with a tick
    p.circle(40, 40, 36);
    p.fill_vertical_gradient(kGreen.lighter(0.2), kGreen, 4, 76);
    cairo_set_line_width(p.cr(), 9);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(p.cr(), 22, 42);
    cairo_line_to(p.cr(), 35, 55);
    cairo_line_to(p.cr(), 58, 28);
    p.set({1, 1, 1});
    cairo_stroke(p.cr());
    n += save(p, root, "Chapter/Finish.png");
  }
  // A level's button: "Play" (green, a triangle) for the next level, "Replay" (blue, a turning
  // arrow) for a cleared one.
  for (bool play : {true, false}) {
    Painter p(200, 90);
    wide_button(p, play ? kGreen : kBlue, false);
    p.set({1, 1, 1});
    cairo_t* cr = p.cr();
    if (play) {
      cairo_move_to(cr, 84, 24);
      cairo_line_to(cr, 124, 44);
      cairo_line_to(cr, 84, 64);
      cairo_close_path(cr);
      cairo_fill(cr);
    } else {
      // A turning arrow: an open ring whose end carries a head along the way it turns.
      const double cx = 100, cy = 44, r = 17, w = 7, to = M_PI * 1.65;
      cairo_set_line_width(cr, w);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_arc(cr, cx, cy, r, M_PI * 0.05, to);
      cairo_stroke(cr);
      const double ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
      const double tx = -std::sin(to), ty = std::cos(to);  // the direction of travel
      const double nx = std::cos(to), ny = std::sin(to);
      cairo_move_to(cr, ex + tx * w * 1.7, ey + ty * w * 1.7);
      cairo_line_to(cr, ex + nx * w * 1.4, ey + ny * w * 1.4);
      cairo_line_to(cr, ex - nx * w * 1.4, ey - ny * w * 1.4);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    n += save(p, root, play ? "Chapter/Play.png" : "Chapter/Replay.png");
  }
  return n;
}

// The store's rows and coins, the toast's pill, the daily score bar and the coin counter's plate.
int make_store_and_bars(const std::string& root) {
  int n = 0;
  {
    // A coin pack's row in the store, and its heap of coins.
    Painter p(600, 120);
    p.rounded_rect(6, 10, 588, 104, 26);
    p.set({0, 0, 0}, 0.1);
    cairo_fill(p.cr());
    p.rounded_rect(6, 6, 588, 104, 26);
    p.fill_vertical_gradient(Rgb::hex(0xFFF4D6), Rgb::hex(0xFFE7B0), 6, 110);
    n += save(p, root, "Shop/Row.png");
    Painter h(120, 100);
    draw_coin(h, 40, 62, 30);
    draw_coin(h, 80, 62, 30);
    draw_coin(h, 60, 38, 30);
    n += save(h, root, "Shop/Coins.png");
  }
  {
    Painter p(600, 90);
    p.rounded_rect(4, 4, 592, 82, 41);
    p.set(Rgb::hex(0x2A2238), 0.82);
    cairo_fill(p.cr());
    n += save(p, root, "Toast.png");
  }
  {
    // The score bars: a light track, edged dark to stand out on the sky, and its gold fill; the
    // figure over them is dark ink, which reads on both.
    Painter p(400, 44);
    p.rounded_rect(2, 2, 396, 40, 20);
    p.set(Rgb::hex(0xFFF8EC), 0.95);
    cairo_fill_preserve(p.cr());
    cairo_set_line_width(p.cr(), 3);
    p.set(Rgb::hex(0x4A3A2E));
    cairo_stroke(p.cr());
    n += save(p, root, "Bar/Track.png");
    Painter f(400, 44);
    f.rounded_rect(2, 2, 396, 40, 20);
    f.fill_vertical_gradient(kGold.lighter(0.4), kGold, 2, 42);
    n += save(f, root, "Bar/Fill.png");
  }
  {
    Painter p(260, 80);  // the coin counter's plate: dark enough for its white figure on any sky
    p.rounded_rect(4, 8, 252, 64, 32);
    p.set({0, 0, 0}, 0.62);
    cairo_fill(p.cr());
    draw_coin(p, 40, 40, 30);
    n += save(p, root, "CoinBoard.png");
  }
  return n;
}

// The ribbon titles of the level clear and the reward dialogs.
int make_titles(const std::string& root) {
  int n = 0;
  for (auto [key, text, color] : {std::tuple{"Success/LevelClear.png", "LEVEL CLEAR!", kGreen},
                                  {"Success/ChapterClear.png", "CHAPTER CLEAR!", Rgb::hex(0xFF8A3D)},
                                  {"Success/DailyClear.png", "DAILY CLEAR!", Rgb::hex(0xB15CE6)},
                                  {"Reward/LuckySpin.png", "LUCKY SPIN", Rgb::hex(0xFF8A3D)},
                                  {"Reward/DailyBonus.png", "DAILY BONUS", Rgb::hex(0xB15CE6)},
                                  {"Reward/FreeCoins.png", "FREE COINS", kGreen},
                                  {"Reward/FreeHint.png", "FREE HINT", Rgb::hex(0x0F8BC6)}}) {
    Painter p(600, 170);
    draw_ribbon_title(p, text, color);
    n += save(p, root, key);
  }
  return n;
}

// The home screen's turning light, its title tiles and the seasonal title.
int make_home_title(const std::string& root) {
  int n = 0;
  {
    Painter p(700, 700);  // the turning light behind the home screen's title
    for (int i = 0; i < 12; ++i) {
      const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
      cairo_move_to(p.cr(), 350, 350);
      cairo_arc(p.cr(), 350, 350, 350, a0, a1);
      cairo_close_path(p.cr());
    }
    p.fill_radial_gradient(350, 350, 350, {1, 1, 0.92}, {1, 1, 1}, 0.55, 0.0);
    n += save(p, root, "Home/Light.png");
  }
  {
    // The title: the game's name on letter tiles, whole and one tile a picture (the home screen
    // lays the tiles out itself so that each can bob on its own).
    Painter p(620, 300);
    static constexpr unsigned kTiles[4] = {0xE8505B, 0x0F8BC6, 0x3E9B5C, 0x7B5CD6};
    const std::string rows[2] = {"WORD", "WHEEL"};
    const double size = 104, gap = 10;
    auto draw_tile = [&](Painter& q, double cx, double cy, std::size_t i, int r) {
      const Rgb c = Rgb::hex(kTiles[(i + static_cast<std::size_t>(r)) % 4]);
      cairo_save(q.cr());
      cairo_translate(q.cr(), cx, cy);
      cairo_rotate(q.cr(), ((i % 2) ? 1 : -1) * 0.06);
      q.rounded_rect(-size / 2, -size / 2 + 6, size, size, 20);
      q.set(c.darker(0.35));
      cairo_fill(q.cr());
      q.rounded_rect(-size / 2, -size / 2, size, size, 20);
      q.fill_vertical_gradient(c.lighter(0.25), c, -size / 2, size / 2);
      q.set({1, 1, 1});
      q.centred_text(std::string(1, rows[r][i]), 0, -2, 68);
      cairo_restore(q.cr());
    };
    for (int r = 0; r < 2; ++r) {
      const double width = static_cast<double>(rows[r].size()) * (size + gap) - gap;
      for (std::size_t i = 0; i < rows[r].size(); ++i) {
        const double x = 310 - width / 2 + static_cast<double>(i) * (size + gap), y = 20 + r * 140.0;
        draw_tile(p, x + size / 2, y + size / 2, i, r);
        Painter tile(130, 130);  // the tile about its centre, room for its tilt and shadow
        draw_tile(tile, 65, 62, i, r);
        n += save(tile, root, "Home/Tile" + std::to_string(r) + std::to_string(i) + ".png");
      }
    }
    n += save(p, root, "Home/Logo.png");
  }
  {
    Painter p(600, 170);  // the seasonal title shown under the tiles from 27 March to 2 April
    draw_ribbon_title(p, "HAPPY EASTER", Rgb::hex(0xF2A7C9));
    n += save(p, root, "Home/EasterTitle.png");
  }
  return n;
}

// The daily screen's monthly badges and the theme chooser's marker.
int make_badges_and_theme_marker(const std::string& root) {
  int n = 0;
  for (int month = 1; month <= 12; ++month) {
    Painter p(160, 160);
    badge(p, month);
    n += save(p, root, "Badges/" + std::to_string(month) + ".png");
  }
  {
    Painter p(160, 160);
    p.circle(80, 80, 70);
    p.set(kGrey, 0.5);
    cairo_fill(p.cr());
    padlock(p, 80, 72, 90, kGrey.lighter(0.3));
    n += save(p, root, "Badges/Locked.png");
  }
  {
    // The theme chooser's marker: a gold ring just outside a tile (the tile is the middle 230 of
    // its 265 pixels) and a green tick badge on the top right corner.
    Painter p(265, 265);
    p.rounded_rect(10, 10, 245, 245, 40);
    cairo_set_line_width(p.cr(), 10);
    p.set(kGoldDark, 0.6);
    cairo_stroke(p.cr());
    p.rounded_rect(10, 10, 245, 245, 40);
    cairo_set_line_width(p.cr(), 6);
    p.set(kGold);
    cairo_stroke(p.cr());
    p.circle(228, 37, 30);
    p.set(Rgb::hex(0x2FA84F));
    cairo_fill_preserve(p.cr());
    cairo_set_line_width(p.cr(), 4);
    p.set({1, 1, 1});
    cairo_stroke(p.cr());
    cairo_move_to(p.cr(), 214, 38);
    cairo_line_to(p.cr(), 224, 49);
    cairo_line_to(p.cr(), 243, 27);
    cairo_set_line_width(p.cr(), 7);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(p.cr());
    n += save(p, root, "ThemeChoose.png");
  }
  return n;
}

}  // namespace

int make_common_art(const std::string& root) {
  return make_stars_coins_and_gifts(root) + make_word_marks(root) + make_dialog_parts(root) +
         make_chapter_map_parts(root) + make_store_and_bars(root) + make_titles(root) +
         make_home_title(root) + make_badges_and_theme_marker(root);
}

}  // namespace artgen
