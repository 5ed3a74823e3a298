/*
 * Loads a themed object's pictures by a key built from theme number and name.
 */
#include "src/themes/themed_picture.h"

#include <string>

#include "src/core/util/sprite_manager.h"

namespace wordwheel {

engine::Sprite ThemedPicture(int theme, std::string_view name) {
  const engine::Sprite& png = SpriteManager::Load(SpriteManager::ThemeKey(theme, std::string(name) + ".png"));
  if (png.valid) return png;
  return SpriteManager::Load(SpriteManager::ThemeKey(theme, std::string(name) + ".jpg"));
}

// Has no ".jpg" fallback: for "Play" only "Play1.png" is looked up.
engine::Sprite ThemedPressedPicture(int theme, std::string_view name) {
  return SpriteManager::Load(SpriteManager::ThemeKey(theme, std::string(name) + "1.png"));
}

}  // namespace wordwheel
