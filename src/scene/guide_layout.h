#pragma once
// The first-play finger of the level panel: an object that slides over the wheel, with the finger
// picture a little below and right of the point it slides through, drawn over everything on the
// panel and taking no touches.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {
class Guide;
}

namespace wordwheel::scene {

// Adds the finger as the last child of the level panel `panel`, and the Guide component on it.
engine::Handle<Guide> BuildGuide(engine::GameObject& panel);

}  // namespace wordwheel::scene
