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
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wordwheel {

class ThemeCtrl : public engine::Component {
 public:
  engine::Handle<engine::Image> Img;
  engine::Handle<engine::Button> Btn;  // may be empty
  std::vector<engine::Vec3> ThemePos;  // local position for theme 1, 2, ...
  std::string ArtName;                 // empty: the object's name
  bool needSetNativeSize = true;
  bool setBtnSprite = false;

  void Check();

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Subscription theme_changed_;
};

namespace theme_look {
// The picture, native size and button looks of theme `theme` on `image` / `button`, shared by the
// two themed components; the art is `art_name`'s, or the image object's name when it is empty.
// Returns nothing; a missing picture leaves the image without one.
void Apply(int theme, engine::Image* image, engine::Button* button, bool native_size, bool button_looks,
           std::string_view art_name = {});
}  // namespace theme_look

}  // namespace wordwheel
