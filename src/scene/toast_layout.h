#pragma once
// The game's toast (src/screens/toast.h): a pill across the upper middle of the screen, where it
// clears the home title and reads over any panel. Built as a child of the main canvas, after the
// panels.
#include "engine/core/game_object.h"

namespace wordwheel {
class Toast;
}

namespace wordwheel::scene {

Toast& BuildToast(engine::GameObject& canvas);

}  // namespace wordwheel::scene
