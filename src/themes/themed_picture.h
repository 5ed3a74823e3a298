#pragma once
// The look of a themed scene object in a theme, from the picture table: the object's own picture
// "Theme{n}/{name}.png" (a photo-like background may ship as "Theme{n}/{name}.jpg" instead) and
// its pressed look "Theme{n}/{name}1.png". A look the table lacks is the invalid Sprite{}, which an
// image shows as no picture.
//
//   image.set_sprite(ThemedPicture(GameManager::ThemeID(), object.name()));
#include <string_view>

#include "engine/resources/sprite.h"

namespace wordwheel {

engine::Sprite ThemedPicture(int theme, std::string_view name);
engine::Sprite ThemedPressedPicture(int theme, std::string_view name);

}  // namespace wordwheel
