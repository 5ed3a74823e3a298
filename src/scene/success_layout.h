#pragma once
// The level-clear panel's layout: a tap-anywhere backdrop, the title picture, the chapter gift box
// with its two clips, the daily result block with its coin text, the coin tip and the "Tap to
// continue" tip.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {
class SuccessScene;
}

namespace wordwheel::scene {

engine::Handle<SuccessScene> BuildSuccess(engine::GameObject& panel);

}  // namespace wordwheel::scene
