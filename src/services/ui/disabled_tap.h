#pragma once
// DisabledTap: lets a button that takes no tap (its interactable flag off: a locked entry) still
// answer one, so the player hears why rather than nothing ("Daily Challenge opens at chapter 8").
//
// Put it on the button's own object: the button takes the press either way and ignores it while
// switched off; this component hears the same click and calls `on_tap` only then. A button that is
// interactable, or one that a canvas group above switches off (a dialog fading in or out), gets
// nothing from it.
//
//   button.game_object().add_component<DisabledTap>().on_tap = [] { Toast::Say("..."); };
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace wordwheel {

class DisabledTap : public engine::Component, public engine::PointerClickHandler {
 public:
  std::function<void()> on_tap;

  void on_pointer_click(const engine::PointerEvent& event) override;
};

}  // namespace wordwheel
