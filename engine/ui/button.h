#pragma once
// Button: a control that runs its on_click listeners when clicked while interactable.
//
// A click is the input system's "up over the object that took the down" (PointerClickHandler). It
// is refused when the button is not interactable at that moment — its own flag, its liveness and
// every canvas group up the tree are asked (selectable.h) — so a panel faded in with its canvas
// group not yet interactable ignores taps.
//
//   auto& play = obj.add_component<Button>();
//   play.on_click().add_listener([level = Handle<Level>(level)] { if (level) level->play(); });
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<>& on_click() { return on_click_; }

  void on_pointer_click(const PointerEvent& event) override;
  // What a click does, without a pointer (keyboard, a bot). Returns whether it was taken.
  bool click();

 private:
  UiEvent<> on_click_;
};

}  // namespace engine
