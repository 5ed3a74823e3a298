#pragma once
// The home screen's layout: title and turning light, the buttons (play, daily challenge with its
// lock and red dot, settings, store, gift box with its countdown), the loading label and the toast.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {
class HomeScene;
}

namespace wordwheel::scene {

engine::Handle<HomeScene> BuildHome(engine::GameObject& panel);

}  // namespace wordwheel::scene
