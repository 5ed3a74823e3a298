#pragma once
// Painting a graphic with a palette role (palette.h), so that it shows the role's colour of the
// chosen theme now and of any theme chosen later (a ThemeColor on its object carries the role's
// colour of every theme). A layout gives every role colour through one of these; it never sets a
// role's colour with set_color, which would stay in the theme the panel was built in.
//
//   BoardText(...);                                   // dialog_parts.h paints its texts with ink
//   Paint(MakeText(board, "Note", ...), &Palette::soft_ink);
//   PictureOr(plate, "Dialog/Board.png", &Palette::board);   // the picture, else the board colour
//
// Call them last among the colour changes of a graphic: a later set_color holds only until the
// theme changes.
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "src/scene/palette.h"

namespace wordwheel::scene {

// Gives `graphic` the role's colour of the chosen theme and keeps it so through theme changes.
engine::Graphic& PaintGraphic(engine::Graphic& graphic, PaletteRole role,
                              const PaletteTable& table = Palettes());

template <class G>
G& Paint(G& graphic, PaletteRole role, const PaletteTable& table = Palettes()) {
  PaintGraphic(graphic, role, table);
  return graphic;
}

// The packaged picture `key` drawn as it is (white), as SetPicture gives it; where the art lacks
// it, the plain colour of `role`, painted. Returns whether the picture was found.
bool PictureOr(engine::Image& image, std::string_view key, PaletteRole role);

}  // namespace wordwheel::scene
