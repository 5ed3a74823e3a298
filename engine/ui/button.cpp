/*
 * Pointer clicks and direct calls share click(), so both obey the interactable check.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::on_pointer_click(const PointerEvent&) { click(); }

bool Button::click() {
  if (!is_interactable()) return false;
  on_click_.invoke();
  return true;
}

}  // namespace engine
