/*
 * Derives the width from the parent's rectangle and the height from that width, writing the size
 * only when it differs.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Vec2 AspectRatioFitter::fitted_size(Vec2 parent, AspectMode mode, float aspect) {
  if (aspect <= 0 || parent.x <= 0 || parent.y <= 0) return parent;
  const float width_by_height = parent.y * aspect;
  // A 10 × 10 parent at aspect 0.5 implies a width of 5: EnvelopeParent takes 10 and gives 10 ×
  // 20, FitInParent keeps 5 and gives 5 × 10.
  const float width = mode == AspectMode::EnvelopeParent ? std::max(parent.x, width_by_height)
                                                         : std::min(parent.x, width_by_height);
  return {width, width / aspect};
}

void AspectRatioFitter::fit() {
  const GameObject* parent = game_object().parent();
  if (!parent || !parent->transform().has_rect() || aspect_ <= 0) return;
  Transform& t = transform();
  const Vec2 size = fitted_size(parent->transform().size(), mode_, aspect_);
  if (t.size() != size) t.set_size(size);
}

}  // namespace engine
