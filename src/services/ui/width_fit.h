#pragma once
// WidthFit: keeps a board no wider than the rectangle of its parent (the screen, for a board on a
// stretched dialog root): its scale is min(1, (parent width − 2 × margin) ÷ design width), set when
// it starts and again in any late update where the parent's width has changed (a resized window).
// For boards that are not popped by a dialog's tween (those follow the dialog scale instead).
//
//   auto& fit = board.add_component<WidthFit>();
//   fit.design_width_units = 6.6f;
#include "engine/core/component.h"

namespace wordwheel {

class WidthFit : public engine::Component {
 public:
  float design_width_units = 1;
  float margin_units = 0.15f;

  // The scale of a board `design_width` wide inside a parent `parent_width` wide.
  static float ScaleFor(float parent_width, float design_width, float margin);

 protected:
  void start() override { Fit(); }
  void late_update() override { Fit(); }

 private:
  void Fit();
  float fitted_parent_width_ = -1;
};

}  // namespace wordwheel
