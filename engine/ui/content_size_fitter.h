#pragma once
// ContentSizeFitter: sizes its own object to what it holds — the preferred size of its layout
// group or its text (see layout_element.h) — on the axes set to PreferredSize.
//
// It fits in every late_update and at once in fit(). After a resize it lays out its own layout
// group and tells the parent's layout group, so a list that grows moves its neighbours in the
// same frame. Do not put it on a child whose size a parent layout group controls: both would set
// the size.
#include "engine/core/component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontal_fit() const { return horizontal_; }
  void set_horizontal_fit(FitMode m) { horizontal_ = m; }
  FitMode vertical_fit() const { return vertical_; }
  void set_vertical_fit(FitMode m) { vertical_ = m; }

  // Resizes now; returns whether the size changed.
  bool fit();

 protected:
  void late_update() override { fit(); }

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
