#pragma once
// Layout of the settings dialog (Settings): the music, sound and notification switches with their
// knobs, how-to-play and the privacy policy.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildSettings(engine::GameObject& panel);

}  // namespace wordwheel::scene
