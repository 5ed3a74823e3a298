/*
 * Draws the current theme's art on an image and attaches a ThemeCtrl set up for it; the button
 * form goes through the image form, then registers the button on that same component.
 */
#include "src/scene/themed_objects.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/core/game_manager.h"
#include "src/scene/scene_pictures.h"
#include "src/themes/themed_picture.h"

namespace wordwheel::scene {

ThemeCtrl& FollowTheme(engine::Image& image, std::string_view art_name) {
  engine::GameObject& object = image.game_object();
  const std::string art = art_name.empty() ? object.name() : std::string(art_name);
  // The .jpg is tried only when the .png could not be set.
  if (!SetPicture(image, ThemedKey(art + ".png"))) SetPicture(image, ThemedKey(art + ".jpg"));
  auto& themed = object.add_component<ThemeCtrl>();
  themed.Img = image;
  themed.ArtName = std::string(art_name);
  themed.needSetNativeSize = false;
  return themed;
}

ThemeCtrl& FollowTheme(engine::Button& button, std::string_view art_name) {
  auto* image = button.game_object().get_component<engine::Image>();
  // A button without an image gets a bare ThemeCtrl, with no picture set.
  ThemeCtrl& themed = image ? FollowTheme(*image, art_name) : button.game_object().add_component<ThemeCtrl>();
  themed.Btn = button;
  themed.setBtnSprite = true;
  return themed;
}

}  // namespace wordwheel::scene
