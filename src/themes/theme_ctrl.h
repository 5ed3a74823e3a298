#pragma once
// ThemeCtrl: makes a themed picture (a background, a button) follow the chosen theme.
//
// Put it on the object whose Image shows the picture; the pictures are looked up by the object's
// name (themed_picture.h), so the object is named after its art ("BG", "Btn_Menu"), or by ArtName
// where the name tells the object's role and the art is shared (every day cell of the calendar
// draws "Empty", a chapter's plate "ChapterPlate"). Every time the
// object becomes active it redraws for GameManager::ThemeID() and then follows
// GameManager::CheckTheme until it is switched off; an inactive element catches up when it is
// next shown.
//
// Check() draws theme n:
//   - the picture "Theme{n}/{name}.png", else ".jpg", else none ({name}: ArtName, else the
//     object's name);
//   - with needSetNativeSize, the rectangle sized to the picture (kPixelsPerUnit);
//   - with setBtnSprite, the button's pressed look "Theme{n}/{name}1.png" and its disabled look
//     the picture itself;
//   - with a ThemePos row for theme n, the object's local position; a shorter table leaves it.
//
//   auto& themed = button.game_object().add_component<ThemeCtrl>();
//   themed.needSetNativeSize = false;    // the layout gives the size
//   themed.setBtnSprite = true;
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/themes/themed_component.h"

namespace wordwheel {

class ThemeCtrl : public ThemedComponent {
 public:
  std::vector<engine::Vec3> ThemePos;  // local position for theme 1, 2, ...
  std::string ArtName;                 // empty: the object's name
  bool needSetNativeSize = true;
  bool setBtnSprite = false;

  void Check() override;
};

}  // namespace wordwheel
