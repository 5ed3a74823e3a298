#pragma once
// The palette: the colours the layouts give by role (a dialog's board, the ink on it, the veil
// behind it, ...), one row per theme. A layout never pastes a role's colour: it paints the graphic
// with the role (paint.h), which also keeps the graphic in the role's colour of a theme chosen
// after the panel was built. Changing a colour of the game is changing this table.
//
// The themes differ in the swipe line and in the words written straight on their sky: the dialogs
// and plates are drawn the same over every theme's art. A role left out of a row reads as clear (all zero), which the palette's test
// refuses.
//
// Colours that only one object has (a reel's inside, the prize box's chest where the art lacks it)
// stay in their layout as named constants.
//
//   const Palette& colours = PaletteOf(GameManager::ThemeID());
//   Paint(title, &Palette::ink);                       // paint.h
#include <array>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace wordwheel::scene {

struct Palette {
  static constexpr engine::Color kUnset = engine::Color::clear();

  // Dialogs.
  engine::Color veil = kUnset;         // the dark veil behind a dialog, taking the touches below it
  engine::Color veil_strong = kUnset;  // the consent dialog's, darker (palette.cpp)
  engine::Color board = kUnset;        // a dialog's board where the art has no board picture
  engine::Color ink = kUnset;          // text (and a tick) on a board or paper
  engine::Color soft_ink = kUnset;     // the lesser lines on a board: notes, counts, hints
  // Plates on a screen: the daily calendar and the day's block (on the level clear too); bars.
  engine::Color paper = kUnset;        // a plate where the art has no picture
  engine::Color heading_ink = kUnset;  // the calendar's weekday headings
  engine::Color track = kUnset;        // a switch's track and the day's bar, where the art has none
  engine::Color fill = kUnset;         // the day's bar where the art has none, and "Solved!"
  engine::Color shade_track = kUnset;  // the see-through track of the recap's and prize box's bar
  engine::Color gold_fill = kUnset;    // their fill
  // The chapter map's entries.
  engine::Color entry_ink = kUnset;       // a chapter's or level's name
  engine::Color entry_soft_ink = kUnset;  // a chapter's progress
  // Screens, where the theme has no background picture; and the dimming of one that has.
  engine::Color screen = kUnset;      // the theme chooser, the daily screen, a titled screen
  engine::Color sky = kUnset;         // the home screen and the chapter map
  engine::Color screen_dim = kUnset;  // a themed background dimmed behind a screen's plates
  // Coins and stars where the art has no picture.
  engine::Color gold = kUnset;        // a coin, a heap of coins, a star
  engine::Color coin_plate = kUnset;  // the plate of a coin counter
  // Words straight on the theme's sky (the level's title): dark on a light sky, light on a dark one.
  engine::Color sky_ink = kUnset;
  // The label of the home screen's daily button, on its light orange.
  engine::Color light_plate_ink = kUnset;
  // The level's swipe line (the level colours it for the chosen theme as it draws it).
  engine::Color swipe_line = kUnset;
};

// A role: which colour of a row.
using PaletteRole = engine::Color Palette::*;

struct NamedRole {
  std::string_view name;
  PaletteRole role;
};

inline constexpr int kPaletteThemes = 5;
using PaletteTable = std::array<Palette, kPaletteThemes>;

// The table the game ships: row n-1 is theme n.
const PaletteTable& Palettes();
// The row of `theme` (1..5); a theme outside reads as theme 1, as GameManager::ThemeID() does.
const Palette& PaletteOf(int theme, const PaletteTable& table = Palettes());
// Every role, by its name in Palette, in the order declared.
std::span<const NamedRole> PaletteRoles();

}  // namespace wordwheel::scene
