#pragma once
// The screenshot tour's views: every panel a player can meet, in every state worth looking at,
// each with the one function that stages it. The `--tour` front end photographs them and the
// layout test checks them, both from this table, so the two never drift apart.
//
// A view is staged on a fresh game (TourSession) as a player or a caller reaches it: stored
// progress set as a returning player would have it, taps and slides through the headless pointer,
// panels opened through the panel manager. When stage() returns, the view is on screen and still.
//
// A new panel joins the tour by adding one entry to tour_views() (tour_views.cpp).
//
//   for (const TourView& view : tour_views())
//     for (const TourShape& shape : kTourShapes)
//       for (int theme = 1; theme <= kTourThemeCount; ++theme) {
//         TourSession session(log, theme, shape, {.platform = view.platform});
//         view.stage(session.player());
//         ... look at session.services().world() ...
//       }
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"

namespace app {

class TourPlayer;

// A screen shape of the tour, in pixels of the picture (a phone held upright, a tall phone, a
// tablet, phones turned on their side).
struct TourShape {
  std::string_view name;  // as it appears in file names: "9x16"
  int width_px;
  int height_px;
  // Pixels of the picture per CSS pixel of the phone the shape stands for, so that a finger's
  // least target (44 CSS px) is known in the picture's pixels; 0 where the shape stands for no
  // phone in particular.
  float px_per_css_px = 0;
};

inline constexpr std::array<TourShape, 5> kTourShapes = {{
    {"9x16", 540, 960},
    {"9x19.5", 540, 1170},
    {"3x4", 720, 960},
    {"844x390", 844, 390, 1},
    {"932x430", 932, 430, 1},
}};

// The least width and height of a button a finger must hit, in CSS pixels.
inline constexpr float kLeastButtonCssPx = 44;

inline constexpr int kTourThemeCount = 5;

struct TourView {
  std::string_view name;   // as it appears in file names: "level-clear"
  std::string_view shows;  // one line for the log and the README
  void (*stage)(TourPlayer& player);
  // A dialog only phones show (the consent dialog) is staged on a phone.
  engine::RuntimePlatform platform = engine::RuntimePlatform::Other;
};

// Every view, in the order the tour takes them.
const std::vector<TourView>& tour_views();

// The views that between them open every panel once, in the tour's order: the tour's views less
// those whose panels another view opens on its way (the settings on the way to how-to-play, the
// prize box on the way to the bonus words, the lucky spin's first moments on the way to its coins'
// flight). The window's walk (--walk) stages these one after another.
const std::vector<TourView>& walk_views();

// "level-clear-theme3-9x19.5.png"
std::string tour_picture_name(const TourView& view, int theme, const TourShape& shape);
// "contact-sheet-theme3.png"
std::string tour_sheet_name(int theme);

}  // namespace app
