#pragma once
// Layouts of the panels other than the home screen. A panel value without a layout of its own
// gets a titled panel (src/screens/titled_panel.h): a background, a title with the panel's name,
// closed by a tap.
#include "engine/core/game_object.h"
#include "src/screens/scene_name.h"

namespace wordwheel::scene {

// Fills `panel` (a direct child of the main canvas named after `name`) and adds its component.
void BuildPanel(engine::GameObject& panel, SceneName name);

bool IsDialog(SceneName name);

}  // namespace wordwheel::scene

namespace wordwheel::scene {
// The store dialog: balance and close button.
void BuildShop(engine::GameObject& panel);
}  // namespace wordwheel::scene
