/*
 * Turns pointer events, the interactable flag and canvas groups into one SelectionState and shows
 * that state's picture on an Image. The event handlers only set the press and inside flags, then
 * call refresh_state, which derives the state and calls apply_sprite when it changed. Setters that
 * alter the picture but not the state call apply_sprite directly, since refresh_state would return
 * early.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void Selectable::set_interactable(bool on) {
  interactable_ = on;
  // Drops the press, so switching back on under a held pointer does not show Pressed.
  if (!on) pressed_ = false;
  refresh_state();
}

bool Selectable::is_interactable() const {
  return interactable_ && is_live() && groups_allow_interaction(game_object());
}

void Selectable::set_transition(Transition t) {
  transition_ = t;
  apply_sprite();
}

void Selectable::set_sprite_state(SpriteState s) {
  sprites_ = std::move(s);
  apply_sprite();
}

Image* Selectable::target_image() const {
  if (Image* img = target_.get()) return img;
  return game_object().get_component<Image>();
}

void Selectable::set_target_image(Image* image) {
  target_.reset(image);
  apply_sprite();
}

void Selectable::on_pointer_down(const PointerEvent&) {
  if (!is_interactable()) return;
  pressed_ = true;
  // A press counts as inside even when no enter event came first; is_pressed() needs both flags.
  pointer_inside_ = true;
  refresh_state();
}

void Selectable::on_pointer_up(const PointerEvent&) {
  pressed_ = false;
  refresh_state();
}

void Selectable::on_pointer_enter(const PointerEvent&) {
  pointer_inside_ = true;
  refresh_state();
}

void Selectable::on_pointer_exit(const PointerEvent&) {
  // The press is kept, so sliding back in before release shows Pressed again.
  pointer_inside_ = false;
  refresh_state();
}

void Selectable::on_disable() {
  pressed_ = false;
  refresh_state();
}

void Selectable::refresh_state() {
  SelectionState next = SelectionState::Normal;
  // Disabled is tested first and so wins over a held press.
  if (!interactable_ || !groups_allow_interaction(game_object()))
    next = SelectionState::Disabled;
  else if (is_pressed())
    next = SelectionState::Pressed;
  // late_update comes here every frame; an unchanged state leaves the image untouched.
  if (next == state_) return;
  state_ = next;
  apply_sprite();
}

void Selectable::apply_sprite() {
  if (transition_ != Transition::SpriteSwap) return;
  Image* img = target_image();
  if (!img) return;
  switch (state_) {
    case SelectionState::Normal: img->set_override_sprite(sprites_.normal); break;
    case SelectionState::Pressed: img->set_override_sprite(sprites_.pressed); break;
    case SelectionState::Disabled: img->set_override_sprite(sprites_.disabled); break;
  }
}

}  // namespace engine
