#pragma once
// Layout of the pause menu (Menu): resume, home, chapter map or back to the calendar, themes,
// settings, and the daily challenge suggestion with its lock.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildPauseMenu(engine::GameObject& panel);

}  // namespace wordwheel::scene
