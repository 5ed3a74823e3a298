#pragma once
// ThemedComponent: what the two themed components (ThemeCtrl, ThemeCtrlWithBanner) share: the
// image and button they dress, found on their own object when the layout sets neither; a redraw at
// every activation; and while active, a redraw at every GameManager::CheckTheme.
//
// A subclass says how it draws in Check(), usually DrawLook() for the picture and then its own
// placement. An empty handle draws nothing: a missing image leaves the object as it is.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wordwheel {

class ThemedComponent : public engine::Component {
 public:
  engine::Handle<engine::Image> Img;
  engine::Handle<engine::Button> Btn;  // may be empty

  // Draws the chosen theme; called at every activation and theme change.
  virtual void Check() = 0;

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;

  // The picture "Theme{n}/{name}.png" (else ".jpg", else none) of the chosen theme n, where name
  // is `art_name` or, when that is empty, the image object's name; with `native_size` the rectangle
  // sized to it; with `button_looks` the button's pressed look "Theme{n}/{name}1.png" and its
  // disabled look the picture itself. Returns n.
  int DrawLook(bool native_size, bool button_looks, std::string_view art_name = {});

 private:
  engine::Subscription theme_changed_;
};

}  // namespace wordwheel
