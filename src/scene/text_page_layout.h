#pragma once
// Layout of the reading dialogs (Licences, Privacy): a tall board with the page's title and a
// scrolling column of the page's lines.
#include "engine/core/game_object.h"
#include "src/screens/scene_name.h"

namespace wordwheel::scene {

// `name` is Licences or Privacy; the page is data/licences.txt or data/privacy.txt.
void BuildTextPage(engine::GameObject& panel, SceneName name);

}  // namespace wordwheel::scene
