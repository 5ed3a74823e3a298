#pragma once
// The five themes' colours and motifs. Each theme is one mood across its background, wheel,
// letters, answer cells and buttons; together they stay one family (same shapes, same letters).
#include <array>

#include "tools/artgen/painter.h"

namespace artgen {

enum class Motif { SunRays, Waves, Hills, Stars, Bubbles };

struct ThemeColors {
  int id;
  Rgb sky_top, sky_bottom;  // the background's gradient
  Motif motif;
  Rgb accent;               // buttons and found tiles: deep enough for white words on it
  Rgb wheel;                // the letter wheel's disc
  double wheel_alpha;
  Rgb wheel_letter;         // letters on the wheel (and on theme 1's board)
  Rgb cell;                 // an empty answer cell
  double cell_alpha;
  Rgb tile;                 // a found board letter's tile
  Rgb tile_letter;
  Rgb ink;                  // text on the theme's buttons
  Rgb hint_letter;          // a hinted board letter, drawn on its empty cell and underlined
};

inline const std::array<ThemeColors, 5>& themes() {
  static const std::array<ThemeColors, 5> all = {{
      {1, Rgb::hex(0xFFD194), Rgb::hex(0xF0767A), Motif::SunRays, Rgb::hex(0xC43C48), Rgb::hex(0xFFF6EA), 0.95,
       Rgb::hex(0x5B2A45), Rgb::hex(0xFFFFFF), 0.9, Rgb::hex(0xE8505B), Rgb::hex(0xFFFFFF), Rgb::hex(0xFFFFFF),
       Rgb::hex(0x9E1B32)},
      {2, Rgb::hex(0x5BCBEF), Rgb::hex(0x174A87), Motif::Waves, Rgb::hex(0x0A6E9E), Rgb::hex(0xEAF8FF), 0.92,
       Rgb::hex(0x0D3B66), Rgb::hex(0xFFFFFF), 0.35, Rgb::hex(0xFFD166), Rgb::hex(0x12355B), Rgb::hex(0xFFFFFF),
       Rgb::hex(0x0A3556)},
      {3, Rgb::hex(0xC6EBA0), Rgb::hex(0x2C7A4B), Motif::Hills, Rgb::hex(0x2A7541), Rgb::hex(0xF5FBEF), 0.94,
       Rgb::hex(0x1E4D2B), Rgb::hex(0xFFFFFF), 0.5, Rgb::hex(0x2F7A3A), Rgb::hex(0xFFFFFF), Rgb::hex(0xFFFFFF),
       Rgb::hex(0x14401A)},
      {4, Rgb::hex(0x1A1845), Rgb::hex(0x5E449A), Motif::Stars, Rgb::hex(0x6A4FC8), Rgb::hex(0x2E2A6B), 0.9,
       Rgb::hex(0xFFE66D), Rgb::hex(0x6A5BB0), 0.92, Rgb::hex(0xFFE66D), Rgb::hex(0x2E2A6B), Rgb::hex(0xFFFFFF),
       Rgb::hex(0xFFF0A0)},
      {5, Rgb::hex(0xFBC7EA), Rgb::hex(0x9C88D4), Motif::Bubbles, Rgb::hex(0xC2387A), Rgb::hex(0xFFFFFF), 0.93,
       Rgb::hex(0x7B3FA0), Rgb::hex(0xFFFFFF), 0.7, Rgb::hex(0xC2387A), Rgb::hex(0xFFFFFF), Rgb::hex(0xFFFFFF),
       Rgb::hex(0x8E2467)},
  }};
  return all;
}

// Shared gold of coins, stars and rewards.
inline constexpr Rgb kGold = Rgb::hex(0xFFC53D);
inline constexpr Rgb kGoldDark = Rgb::hex(0xD98E04);

}  // namespace artgen
