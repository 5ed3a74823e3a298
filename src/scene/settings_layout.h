#pragma once
// Layout of the settings dialog (Settings): rows from the top, the music's and the sound's sliders,
// the notification and reduced-motion switches with their knobs, the text size's choices, then
// how-to-play, and the privacy policy beside the licences; the board is as tall as its rows.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildSettings(engine::GameObject& panel);

}  // namespace wordwheel::scene
