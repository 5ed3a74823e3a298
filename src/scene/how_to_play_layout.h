#pragma once
// Layout of the how-to-play dialog (Explanation): title, page picture with the finger, text, the
// two page arrows and the six page dots.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildHowToPlay(engine::GameObject& panel);

}  // namespace wordwheel::scene
