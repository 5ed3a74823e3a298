#include "src/themes/theme_ctrl.h"

#include "engine/core/game_object.h"
#include "src/core/game_manager.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/themes/themed_picture.h"

namespace wordwheel {

namespace theme_look {

void Apply(int theme, engine::Image* image, engine::Button* button, bool native_size, bool button_looks,
           std::string_view art_name) {
  if (!image) return;
  const std::string_view name = art_name.empty() ? std::string_view(image->game_object().name()) : art_name;
  image->set_sprite(ThemedPicture(theme, name));
  if (native_size) image->set_native_size(kPixelsPerUnit);
  if (button_looks && button) {
    engine::SpriteState looks = button->sprite_state();
    looks.pressed = ThemedPressedPicture(theme, name);
    looks.disabled = image->sprite();
    button->set_sprite_state(std::move(looks));
    button->set_transition(engine::Transition::SpriteSwap);
  }
}

}  // namespace theme_look

void ThemeCtrl::awake() {
  if (!Img) Img = game_object().get_component<engine::Image>();
  if (!Btn) Btn = game_object().get_component<engine::Button>();
}

void ThemeCtrl::on_enable() {
  Check();
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { Check(); });
}

void ThemeCtrl::on_disable() { theme_changed_.reset(); }

void ThemeCtrl::Check() {
  const int n = GameManager::ThemeID();
  theme_look::Apply(n, Img.get(), Btn.get(), needSetNativeSize, setBtnSprite, ArtName);
  if (ThemePos.size() >= static_cast<std::size_t>(n)) transform().set_local_position(ThemePos[n - 1]);
}

}  // namespace wordwheel
