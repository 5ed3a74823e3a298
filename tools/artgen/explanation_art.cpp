// The seven how-to-play pictures, each drawn to show what its page says: forming a word on the
// wheel, filling the blocks (with the star word), hint and shuffle, changing themes, the prize
// box, the words that do not count, and the daily challenge's points.
#include <cmath>
#include <string>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

// The page functions place things by absolute pixels for this size: 280, the x several of them
// centre on, is half of kW. Changing the size means moving those numbers too.
constexpr int kW = 560, kH = 360;
const ThemeColors& kLook = themes()[0];

// Lays down the ground of a page on a fresh, fully transparent canvas. The area outside the
// rounded corners is not painted, so the saved PNG keeps see-through corners.
void card(Painter& p) {
  p.rounded_rect(0, 0, kW, kH, 36);
  p.fill_vertical_gradient(kLook.sky_top, kLook.sky_bottom, 0, kH);
}

// Draws one board block in one of three looks. A letter gives a filled tile, an empty string gives
// a pale blank, and an empty string with reward set gives a gold blank with a star. When there is
// a letter, reward has no effect.
void cell(Painter& p, double x, double y, double s, const std::string& letter, bool reward = false) {
  p.rounded_rect(x, y, s, s, s * 0.18);
  if (letter.empty()) {
    // lighter(0.5) goes halfway from gold to white, so the darker star drawn next stands out on
    // it.
    p.set(reward ? kGold.lighter(0.5) : Rgb{1, 1, 1}, 0.9);
    cairo_fill(p.cr());
    if (reward) {
      p.set(kGoldDark);
      p.star(x + s * 0.5, y + s * 0.5, s * 0.22, s * 0.1);
      cairo_fill(p.cr());
    }
    return;
  }
  p.fill_vertical_gradient(kLook.tile.lighter(0.18), kLook.tile, y, y + s);
  p.set({1, 1, 1});
  p.centred_text(letter, x + s / 2, y + s / 2, s * 0.62);
}

// Spreads the letters evenly round a disc and joins the ones named by path. The entries of path
// are indices into letters, in the order they are joined; they are used unchecked, so each must be
// at least 0 and below letters.size(). An empty path leaves out the line and the highlights.
void wheel(Painter& p, double cx, double cy, double r, const std::vector<std::string>& letters,
           const std::vector<int>& path) {
  p.circle(cx, cy, r);
  p.set(kLook.wheel, 0.95);
  cairo_fill(p.cr());
  std::vector<std::pair<double, double>> at;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Starts at the top, because y grows downwards, and goes clockwise. With four letters the
    // angles are -90, 0, 90 and 180 degrees, which puts C at the top, A on the right, T at the
    // bottom and S on the left.
    const double a = -M_PI / 2 + 2 * M_PI * static_cast<double>(i) / static_cast<double>(letters.size());
    at.emplace_back(cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
  }
  // The line goes down before the letters, so the highlight discs and the letters cover its ends
  // and corners.
  if (!path.empty()) {
    cairo_set_line_width(p.cr(), r * 0.12);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    for (std::size_t i = 0; i < path.size(); ++i) {
      auto [x, y] = at[static_cast<std::size_t>(path[i])];
      if (i == 0) cairo_move_to(p.cr(), x, y);
      else cairo_line_to(p.cr(), x, y);
    }
    p.set(kLook.accent, 0.85);
    cairo_stroke(p.cr());
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    auto [x, y] = at[i];
    const bool chosen = std::find(path.begin(), path.end(), static_cast<int>(i)) != path.end();
    if (chosen) {
      p.circle(x, y, r * 0.24);
      p.set(kLook.accent);
      cairo_fill(p.cr());
    }
    p.set(chosen ? Rgb{1, 1, 1} : kLook.wheel_letter);
    p.centred_text(letters[i], x, y, r * 0.32);
  }
}

void word_bubble(Painter& p, double cx, double cy, const std::string& word) {
  // The width grows with the byte count, so it suits words of one byte per letter: "CAT" gives 40
  // + 3 * 34 = 142 pixels.
  const double w = 40.0 + 34.0 * static_cast<double>(word.size());
  p.rounded_rect(cx - w / 2, cy - 26, w, 52, 22);
  p.set(Rgb::hex(0x3DBE6A));
  cairo_fill(p.cr());
  p.set({1, 1, 1});
  p.centred_text(word, cx, cy, 34);
}

void label(Painter& p, double cx, double cy, const std::string& text, double size = 26) {
  p.set({1, 1, 1});
  p.centred_text(text, cx, cy, size);
}

void page_form_a_word(Painter& p) {
  // The path 0, 1, 2 spells the word in the bubble and leaves S unchosen; letters, path and bubble
  // have to be changed together.
  wheel(p, 280, 210, 130, {"C", "A", "T", "S"}, {0, 1, 2});
  word_bubble(p, 280, 46, "CAT");
  // No finger here: the dialog slides its own over the letters.
}

void page_fill_blocks(Painter& p) {
  const double s = 62;
  // Row 0 shows its letters. The other two rows use their words just for the number of blanks, and
  // row 2 gets the gold look.
  const char* rows[3] = {"CAT", "ACT", "CATS"};
  for (int r = 0; r < 3; ++r) {
    const std::string word = rows[r];
    // Blocks are 62 wide and repeat every 68.2 pixels, so a three-letter row starts at 280 - 102.3
    // = 177.7. Rows are 77.5 apart, at y 40, 117.5 and 195, which leaves the space below 257 for
    // the label.
    const double x0 = 280 - s * 1.1 * static_cast<double>(word.size()) / 2;
    for (std::size_t i = 0; i < word.size(); ++i)
      cell(p, x0 + s * 1.1 * static_cast<double>(i), 40 + r * s * 1.25, s,
           r == 0 ? std::string(1, word[i]) : "", r == 2);
  }
  label(p, 280, 330, "Find the star word for coins!");
}

void page_hint_shuffle(Painter& p) {
  for (auto [cx, name] : {std::pair{170.0, "Hint"}, std::pair{390.0, "Shuffle"}}) {
    draw_round_button(p, cx, 150, 78, kLook.accent, false);
    label(p, cx, 272, name, 32);
  }
  // The bulb and the two arrows, as on the level's buttons.
  p.circle(170, 138, 32);
  p.rounded_rect(156, 162, 28, 24, 6);
  p.set({1, 1, 0.85});
  cairo_fill(p.cr());
  cairo_set_line_width(p.cr(), 10);
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  p.set({1, 1, 1});
  // Angles are in units of pi. Each arc covers 0.7 of a half turn, 0.15 to 0.85 and 1.15 to 1.85,
  // and the gaps of 0.3 leave room for the arrowheads.
  for (double from : {0.15, 1.15}) {  // two arrows chasing each other round
    const double to = (from + 0.7) * M_PI;
    cairo_arc(p.cr(), 390, 150, 34, from * M_PI, to);
    cairo_stroke(p.cr());
    // The head sits at the arc's end: its tip lies 16 pixels further along the direction of travel
    // (tx, ty), and its base reaches 13 pixels to both sides along the radius (nx, ny).
    const double ex = 390 + 34 * std::cos(to), ey = 150 + 34 * std::sin(to);
    const double tx = -std::sin(to), ty = std::cos(to), nx = std::cos(to), ny = std::sin(to);
    cairo_move_to(p.cr(), ex + tx * 16, ey + ty * 16);
    cairo_line_to(p.cr(), ex + nx * 13, ey + ny * 13);
    cairo_line_to(p.cr(), ex - nx * 13, ey - ny * 13);
    cairo_close_path(p.cr());
    cairo_fill(p.cr());
  }
  draw_coin(p, 150, 322, 16);
  label(p, 205, 322, "120", 24);
}

void page_themes(Painter& p) {
  for (int i = 0; i < 3; ++i) {
    const ThemeColors& t = themes()[static_cast<std::size_t>(i)];
    // Cards start at x 60, 220 and 380 and are 120 wide, so 60 pixels stay free at both sides. The
    // loop reads themes 0 to 2 unchecked, so at least three must exist.
    const double x = 60 + i * 160, y = 70;
    p.rounded_rect(x, y, 120, 190, 20);
    p.fill_vertical_gradient(t.sky_top, t.sky_bottom, y, y + 190);
    p.circle(x + 60, y + 130, 40);
    p.set(t.wheel, t.wheel_alpha);
    cairo_fill(p.cr());
    // The middle card is marked as the chosen one by a frame 6 pixels outside it; the finger's
    // position, 300 by 220, falls within the same card.
    if (i == 1) {
      p.rounded_rect(x - 6, y - 6, 132, 202, 24);
      cairo_set_line_width(p.cr(), 6);
      p.set({1, 1, 1});
      cairo_stroke(p.cr());
    }
  }
  draw_finger(p, 300, 220, 0.9);
}

void page_prize_box(Painter& p) {
  draw_gift(p, 280, 210, 200, Rgb::hex(0xFF5A6E), kGold);
  // The first entry names the tuple type and the other braces take it over, so it has to stay
  // first or be replaced by another entry that names its type.
  for (auto [x, y, w] : {std::tuple{110.0, 70.0, "SEA"}, {450.0, 90.0, "ATE"}, {120.0, 250.0, "EAT"}}) {
    p.rounded_rect(x - 50, y - 22, 100, 44, 18);
    p.set({1, 1, 1}, 0.9);
    cairo_fill(p.cr());
    p.set(kLook.wheel_letter);
    p.centred_text(w, x, y, 26);
  }
  draw_coin(p, 440, 250, 26);
  draw_coin(p, 470, 280, 22);
}

void page_excluded(Painter& p) {
  const char* lines[3] = {"ABBR.", "PRE- / -ING", "#!@%"};
  for (int i = 0; i < 3; ++i) {
    const double y = 80 + i * 95;
    p.rounded_rect(110, y - 34, 340, 68, 20);
    p.set({1, 1, 1}, 0.9);
    cairo_fill(p.cr());
    p.set(kLook.wheel_letter);
    p.centred_text(lines[i], 280, y, 32);
    cairo_set_line_width(p.cr(), 7);
    // Drawn after the text so that it strikes the text out, ending 20 pixels short of the plate at
    // both sides.
    cairo_move_to(p.cr(), 130, y);
    cairo_line_to(p.cr(), 430, y);
    p.set(Rgb::hex(0xEF5350));
    cairo_stroke(p.cr());
  }
}

void page_daily(Painter& p) {
  p.rounded_rect(40, 40, 250, 280, 24);
  p.set({1, 1, 1}, 0.92);
  cairo_fill(p.cr());
  for (int d = 0; d < 15; ++d) {
    // Fills five columns and three rows from left to right: d = 7 falls in column 2 of row 1, at x
    // 158 and y 150, and is the last gold star.
    const double x = 70 + (d % 5) * 44, y = 80 + (d / 5) * 70;
    p.set(d < 8 ? kGold : Rgb{0.8, 0.8, 0.85});
    p.star(x + 14, y + 14, 18, 8);
    cairo_fill(p.cr());
  }
  // The points the daily puzzles give a found word by its length.
  static constexpr int kPoints[4] = {20, 25, 35, 55};
  // The table starts at three letters, so len - 3 is the index: six letters read kPoints[3], 55. A
  // longer range needs more entries in the table.
  for (int len = 3; len <= 6; ++len) {
    const double y = 70 + (len - 3) * 70;
    p.set({1, 1, 1});
    p.centred_text(std::to_string(len) + " letters", 400, y, 26);
    p.centred_text("+" + std::to_string(kPoints[len - 3]), 400, y + 28, 22, false);
  }
}

}  // namespace

// Returns how many pages were written. A failed save adds nothing and the loop goes on, so one bad
// page does not stop the rest.
int make_explanation_art(const std::string& root) {
  using PagePainter = void (*)(Painter&);
  // The position here gives the file its number, page_form_a_word being 1.png and page_daily
  // 7.png; reordering the list puts pictures under other pages' names.
  const PagePainter pages[7] = {page_form_a_word, page_fill_blocks, page_hint_shuffle, page_themes,
                                page_prize_box,   page_excluded,    page_daily};
  int n = 0;
  for (int i = 0; i < 7; ++i) {
    // A new Painter for each page means no colour, line width or leftover path carries over from
    // the one before.
    Painter p(kW, kH);
    card(p);
    pages[i](p);
    n += p.save(root, "Explanation/" + std::to_string(i + 1) + ".png") ? 1 : 0;
  }
  return n;
}

}  // namespace artgen
