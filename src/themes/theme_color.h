#pragma once
// ThemeColor: keeps a graphic (an image, a text) in the chosen theme's colour, as ThemeCtrl keeps a
// picture in the chosen theme's art. The layouts build every panel once, at start; this is what
// lets a colour they gave follow a theme chosen later.
//
// ColorOfTheme holds the colour of theme 1, 2, ...; a table too short for the chosen theme leaves
// the graphic as it is. Target is the graphic it colours; when the layout sets none, the first
// graphic on its own object. An empty Target colours nothing.
//
// Check() recolours only when the chosen theme is not the one it last coloured for, at every
// activation and, while active, at every GameManager::CheckTheme; so a colour or fade that a
// panel's behaviour gives the graphic in between stays until the theme really changes. Then the
// graphic takes the new theme's red, green and blue, and its alpha keeps the share of the theme's
// alpha a fade left it (a future day's dimmed number stays dimmed).
//
//   auto& tint = label.game_object().add_component<ThemeColor>();
//   tint.Target = label;
//   tint.ColorOfTheme = {ink1, ink2, ink3, ink4, ink5};
//   tint.Apply();   // colours it now, for the stored theme
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace wordwheel {

class ThemeColor : public engine::Component {
 public:
  engine::Handle<engine::Graphic> Target;
  std::vector<engine::Color> ColorOfTheme;  // theme 1, 2, ...

  // Colours the target for GameManager::ThemeID(), unless it already shows that theme's colour.
  void Check();
  // Colours the target for GameManager::ThemeID() now, alpha and all (a layout's first colouring).
  void Apply();

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  int coloured_theme_ = 0;  // 0: not coloured yet
  engine::Subscription theme_changed_;
};

}  // namespace wordwheel
