#pragma once
// The makers of each group of pictures. Every maker writes its files under `root` by the keys the
// game's picture table and layouts ask for, and returns how many it wrote (a failure is reported on
// stderr and not counted).
#include <string>

#include "tools/artgen/painter.h"
#include "tools/artgen/themes.h"

namespace artgen {

int make_theme_art(const std::string& root, const ThemeColors& theme);
int make_common_art(const std::string& root);
int make_explanation_art(const std::string& root);
// The game's own icon (AppIcon/512.png, 192.png, 32.png): the browser build's home-screen icons
// and favicon; and the desktop's (AppIcon/Desktop/SIZE.png at each of kDesktopIconSizes, and
// scalable.svg), which the install puts in the hicolor icon theme. No panel shows either.
int make_app_icon_art(const std::string& root);
inline constexpr int kDesktopIconSizes[] = {48, 64, 128, 256, 512};
// The share dialog's pictures (Share/Icon.png, Share/ShareImage.png): what a phone attaches to a
// share of the game.
int make_share_art(const std::string& root);

// Pieces the makers share.
void draw_background(Painter& p, const ThemeColors& theme, double scale = 1);
void draw_coin(Painter& p, double cx, double cy, double radius);
void draw_gift(Painter& p, double cx, double cy, double size, Rgb box, Rgb ribbon);
void draw_finger(Painter& p, double tip_x, double tip_y, double scale);
// A title on a ribbon with folded tails, filling the picture; the text is shrunk where it is
// too long for the ribbon's band, so it never hangs over its ends.
void draw_ribbon_title(Painter& p, const std::string& text, Rgb color);
// A round button with an icon glyph, lit from above.
void draw_round_button(Painter& p, double cx, double cy, double radius, Rgb color, bool pressed);
// The game's icon over the whole (square) picture.
void draw_app_icon(Painter& p);
// The same cut to a rounded square inside a clear margin, the rest transparent.
void draw_desktop_icon(Painter& p);
// The share card over the whole picture (1200 x 630, or the same proportions).
void draw_share_card(Painter& p);

}  // namespace artgen
