#include "src/scene/paint.h"

#include "engine/core/game_object.h"
#include "src/scene/scene_pictures.h"
#include "src/themes/theme_color.h"

namespace wordwheel::scene {

engine::Graphic& PaintGraphic(engine::Graphic& graphic, PaletteRole role, const PaletteTable& table) {
  engine::GameObject& object = graphic.game_object();
  ThemeColor* tint = nullptr;
  // A second paint of the same graphic changes its role rather than stacking a second follower.
  for (ThemeColor* c : object.get_components<ThemeColor>())
    if (c->Target.get() == &graphic) tint = c;
  if (!tint) tint = &object.add_component<ThemeColor>();
  tint->Target = graphic;
  tint->ColorOfTheme.clear();
  for (const Palette& row : table) tint->ColorOfTheme.push_back(row.*role);
  tint->Apply();
  return graphic;
}

bool PictureOr(engine::Image& image, std::string_view key, PaletteRole role) {
  if (SetPicture(image, key)) return true;
  Paint(image, role);
  return false;
}

}  // namespace wordwheel::scene
