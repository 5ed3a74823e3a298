#pragma once
// Layout of the settings dialog (Settings): rows from the top, the music's and the sound's sliders,
// the notification and reduced-motion switches with their knobs, the text size's choices, then
// how-to-play, and the privacy policy beside the licences; the board is as tall as its rows. On a
// wide screen the rows stand in two columns (settings_side_by_side.h).
#include "engine/core/game_object.h"
#include "src/scene/landscape_fit.h"

namespace wordwheel::scene {

void BuildSettings(engine::GameObject& panel);
// The part of the design the dialog's board covers on a wide screen, for a board centred at
// `board_centre`.
LandscapeFit::Box SettingsBoxOnWideScreens(engine::Vec2 board_centre);

}  // namespace wordwheel::scene
