/*
 * Puts the themed picture named after an object on its image and attaches one ThemeCtrl that links
 * the image, the button or both.
 */
#include "src/scene/themed_objects.h"

#include "engine/core/game_object.h"
#include "src/core/game_manager.h"
#include "src/scene/scene_pictures.h"
#include "src/themes/themed_picture.h"

namespace wordwheel::scene {

ThemeCtrl& FollowTheme(engine::Image& image) {
  engine::GameObject& object = image.game_object();
  // The object's name is the art's key: "BG" tries BG.png first, and BG.jpg only when that
  // SetPicture returns false.
  if (!SetPicture(image, ThemedKey(object.name() + ".png"))) SetPicture(image, ThemedKey(object.name() + ".jpg"));
  auto& themed = object.add_component<ThemeCtrl>();
  themed.Img = image;
  themed.needSetNativeSize = false;
  return themed;
}

ThemeCtrl& FollowTheme(engine::Button& button) {
  auto* image = button.game_object().get_component<engine::Image>();
  // A button without an image still gets a ThemeCtrl, only with no Img assigned.
  ThemeCtrl& themed = image ? FollowTheme(*image) : button.game_object().add_component<ThemeCtrl>();
  themed.Btn = button;
  themed.setBtnSprite = true;
  return themed;
}

}  // namespace wordwheel::scene
