#pragma once
// ScreenFit: lays a panel's controls out for the width the panel has, and again whenever it
// changes (a narrower phone, a window made narrower or wider).
//
// Panels are designed for a 9:16 screen, 7.2 units wide and, like every screen, 12.8 tall. On a
// narrower panel (9:19.5 phones) each control is shrunk by k = width ÷ 7.2 about its own place and
// its x is drawn in by k, while its height on the screen (y) stays: the panel still fills the
// screen from top to bottom rather than shrinking into a band. Wider panels keep the design
// (k = 1). What fills a room of its own (the level's board) is left to fit itself.
//
// Call order: the layout adds its controls at their design places and calls Refit once; the
// component fits them again in every late update where the width has changed.
//
//   auto& fit = panel.add_component<ScreenFit>();
//   fit.AddControl(menu_button);
//   fit.Refit();
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wordwheel::scene {

class ScreenFit : public engine::Component {
 public:
  static constexpr float kDesignWidthUnits = 7.2f;

  void AddControl(engine::GameObject& control);
  // Fits everything to the panel's current width now.
  void Refit();

  // The shrink of controls on a panel `width_units` wide: at most 1.
  static float ControlScale(float width_units);

 protected:
  void late_update() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> controls_;
  float applied_scale_ = 1;  // the k the controls stand at now
  float fitted_width_ = -1;
};

}  // namespace wordwheel::scene
