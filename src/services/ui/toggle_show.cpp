#include "src/services/ui/toggle_show.h"

namespace wordwheel {

void ToggleShow::OnValueChanged(bool show) {
  for (const auto& go : gos)
    if (go) go->set_active(show);
}

void ToggleShow::start() {
  engine::Toggle* toggle = game_object().get_component<engine::Toggle>();
  if (!toggle) return;
  toggle_ = toggle;
  OnValueChanged(toggle->is_on());
  // A handle, not `this`: a copied toggle (World::instantiate) keeps its listeners, and the handle
  // is remapped to the copy's own ToggleShow.
  listener_ = toggle->on_value_changed().add_listener([self = engine::Handle<ToggleShow>(this)](bool on) {
    if (self) self->OnValueChanged(on);
  });
}

void ToggleShow::on_destroy() {
  if (engine::Toggle* toggle = toggle_.get(); toggle && listener_) toggle->on_value_changed().remove_listener(listener_);
}

}  // namespace wordwheel
