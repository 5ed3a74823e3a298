#pragma once
// Layouts of the theme chooser (Theme, a full screen in the chosen theme: five tiles, 1 and 2 in
// the top row, 3 and 4 below, 5 centred under them, each with its lock label, and the marker
// ringing the current one) and of the theme announcement (ThemeTip, a dialog with the new theme's
// icon, a way to the chooser and a close button).
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildThemeChooser(engine::GameObject& panel);
void BuildThemeTip(engine::GameObject& panel);

}  // namespace wordwheel::scene
