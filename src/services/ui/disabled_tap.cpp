/*
 * Forwards a click to on_tap only when the button's own flag blocks it; a missing button or empty
 * on_tap ends quietly.
 */
#include "src/services/ui/disabled_tap.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"

namespace wordwheel {

void DisabledTap::on_pointer_click(const engine::PointerEvent&) {
  const engine::Button* button = game_object().get_component<engine::Button>();
  if (!button || button->interactable() || !engine::groups_allow_interaction(game_object())) return;
  if (on_tap) on_tap();
}

}  // namespace wordwheel
