/*
 * Makes a tap close the placeholder under the scene name it was constructed with; without a scene
 * manager the tap does nothing.
 */
#include "src/screens/placeholder_panel.h"

#include "src/screens/scene_manager.h"

namespace wordwheel {

void PlaceholderPanel::on_pointer_click(const engine::PointerEvent&) {
  if (SceneManager::instance) SceneManager::instance->CloseScene(name_);
}

void PlaceholderDialog::on_pointer_click(const engine::PointerEvent&) {
  if (SceneManager::instance) SceneManager::instance->CloseScene(name_);
}

}  // namespace wordwheel
