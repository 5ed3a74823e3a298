#pragma once
// The game's toast (src/screens/toast.h): a pill along the foot of the screen, over any panel.
// Built as a child of the main canvas, after the panels.
#include "engine/core/game_object.h"

namespace wordwheel {
class Toast;
}

namespace wordwheel::scene {

Toast& BuildToast(engine::GameObject& canvas);

}  // namespace wordwheel::scene
