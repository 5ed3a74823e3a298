/*
 * Looks picture keys up in the asset service of an object's world and puts what it finds on images
 * and buttons. The setters go through ScenePicture and leave their target as it was when it
 * returns an invalid sprite. The two helpers that dress a whole button set the pressed look only
 * after the plain picture was found, so they never give a flat-coloured button a picture to swap
 * to.
 */
#include "src/scene/scene_pictures.h"

#include <string>

#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "src/core/game_manager.h"
#include "src/core/util/sprite_manager.h"

namespace wordwheel::scene {

engine::Sprite ScenePicture(const engine::GameObject& near, std::string_view key) {
  engine::World* world = near.world();
  // An object outside a world, a world without assets and an unresolved key all end in the same
  // empty sprite.
  engine::Assets* assets = world ? world->find_service<engine::Assets>() : nullptr;
  if (!assets || !assets->resolve(key)) return {};
  return assets->sprite(key);
}

bool SetPicture(engine::Image& image, std::string_view key) {
  engine::Sprite sprite = ScenePicture(image.game_object(), key);
  if (!sprite.valid) return false;
  image.set_sprite(std::move(sprite));
  image.set_color(engine::Color::white());
  return true;
}

void SetPressedPicture(engine::Button& button, std::string_view key) {
  engine::Sprite pressed = ScenePicture(button.game_object(), key);
  if (!pressed.valid) return;
  button.set_transition(engine::Transition::SpriteSwap);
  button.set_sprite_state({engine::Sprite{}, std::move(pressed), engine::Sprite{}});
}

void SetDialogButtonPictures(engine::Button& button, std::string_view colour) {
  const std::string plate = "Dialog/Button_" + std::string(colour);
  if (auto* image = button.game_object().get_component<engine::Image>())
    if (SetPicture(*image, plate + ".png")) SetPressedPicture(button, plate + "1.png");
}

std::string ThemedKey(std::string_view file) { return SpriteManager::ThemeKey(GameManager::ThemeID(), file); }

void SetThemedPictures(engine::Button& button, std::string_view name) {
  if (auto* image = button.game_object().get_component<engine::Image>()) {
    if (SetPicture(*image, ThemedKey(std::string(name) + ".png"))) SetPressedPicture(button, ThemedKey(std::string(name) + "1.png"));
  }
}

}  // namespace wordwheel::scene
