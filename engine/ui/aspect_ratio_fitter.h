#pragma once
// AspectRatioFitter: keeps its object at one aspect ratio (width ÷ height) while it follows its
// parent's rectangle, in every late_update, so a background picture keeps covering a panel that
// is resized without being stretched out of shape.
//
// Modes:
//   EnvelopeParent  as small as it can be while covering the whole parent (the overflow is cut
//                   off evenly on both sides), centred on the parent.
//   FitInParent     as large as it can be while standing inside the parent, centred on it.
//
// A parent without a rectangle or an aspect of 0 or less leaves the size alone.
//
//   auto& fitter = background.add_component<AspectRatioFitter>(AspectMode::EnvelopeParent, 720.0f / 1280);
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class AspectMode { EnvelopeParent, FitInParent };

class AspectRatioFitter : public Component {
 public:
  AspectRatioFitter() = default;
  AspectRatioFitter(AspectMode mode, float aspect) : mode_(mode), aspect_(aspect) {}

  AspectMode mode() const { return mode_; }
  void set_mode(AspectMode m) { mode_ = m; }
  float aspect() const { return aspect_; }
  void set_aspect(float aspect) { aspect_ = aspect; }

  // The size for a parent of `parent_size` (the parent's size when the aspect is not positive).
  static Vec2 fitted_size(Vec2 parent_size, AspectMode mode, float aspect);
  // Resizes now.
  void fit();

 protected:
  void awake() override { fit(); }
  void late_update() override { fit(); }

 private:
  AspectMode mode_ = AspectMode::EnvelopeParent;
  float aspect_ = 1;
};

}  // namespace engine
