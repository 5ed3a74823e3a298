/*
 * Keeps an object's picture and button looks in step with the chosen theme, drawing once at
 * activation and then at each CheckTheme until it is disabled.
 */
#include "src/themes/themed_component.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "src/core/game_manager.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/themes/themed_picture.h"

namespace wordwheel {

void ThemedComponent::awake() {
  if (!Img) Img = game_object().get_component<engine::Image>();
  if (!Btn) Btn = game_object().get_component<engine::Button>();
}

void ThemedComponent::on_enable() {
  // Draws before subscribing, since a theme change made while the object was inactive did not
  // reach it.
  Check();
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { Check(); });
}

void ThemedComponent::on_disable() { theme_changed_.reset(); }

int ThemedComponent::DrawLook(bool native_size, bool button_looks, std::string_view art_name) {
  const int theme = GameManager::ThemeID();
  engine::Image* image = Img.get();
  if (!image) return theme;
  const std::string_view name = art_name.empty() ? std::string_view(image->game_object().name()) : art_name;
  image->set_sprite(ThemedPicture(theme, name));
  if (native_size) image->set_native_size(kPixelsPerUnit);
  if (engine::Button* button = Btn.get(); button_looks && button) {
    // Starts from the button's present state, so looks other than pressed and disabled are kept.
    engine::SpriteState looks = button->sprite_state();
    looks.pressed = ThemedPressedPicture(theme, name);
    // Must follow set_sprite above, as it copies the picture just put on the image.
    looks.disabled = image->sprite();
    button->set_sprite_state(std::move(looks));
    button->set_transition(engine::Transition::SpriteSwap);
  }
  return theme;
}

}  // namespace wordwheel
