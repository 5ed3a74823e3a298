/*
 * Closes a tapped panel or dialog by handing its own name to the panel manager, if there is one.
 */
#include "src/screens/titled_panel.h"

#include "src/screens/scene_manager.h"

namespace wordwheel {

void TitledPanel::on_pointer_click(const engine::PointerEvent&) {
  if (SceneManager::instance) SceneManager::instance->CloseScene(name_);
}

void TitledDialog::on_pointer_click(const engine::PointerEvent&) {
  if (SceneManager::instance) SceneManager::instance->CloseScene(name_);
}

}  // namespace wordwheel
