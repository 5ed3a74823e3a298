/*
 * Works out the rectangle a sprite covers: first the aspect-fitted one, then, for straight fills,
 * the slice left by the fill amount. Both are computed on each call from the transform and the
 * active sprite.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

void Image::set_fill_amount(float amount) {
  // NaN needs its own test because std::clamp's comparisons are all false for it and would let it
  // through.
  fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::set_native_size(float pixels_per_unit) {
  const Sprite& s = active_sprite();
  if (!s.valid || !(pixels_per_unit > 0)) return;
  transform().set_size(s.native_size_px() * (1.0f / pixels_per_unit));
}

Rect2 Image::drawn_rect() const {
  const Transform& t = transform();
  Rect2 r{t.rect_min(), t.rect_max()};
  const float aspect = active_sprite().aspect();
  if (!preserve_aspect_ || aspect <= 0) return r;
  const Vec2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return r;
  Vec2 fitted = size;
  // The side with room to spare shrinks: a square sprite in a 4 x 2 box keeps height 2 and gets
  // width 2 * 1 = 2.
  if (size.x / size.y > aspect)
    fitted.x = size.y * aspect;
  else
    fitted.y = size.x / aspect;
  // Editors keep the picture on the pivot's side of the spare room, so a pivot at the bottom keeps
  // the picture standing on the bottom edge.
  const Vec2 spare = size - fitted;
  const Vec2 min = r.min + spare * t.pivot();
  return {min, min + fitted};
}

Rect2 Image::linear_fill_rect() const {
  Rect2 r = drawn_rect();
  if (type_ != ImageType::Filled) return r;
  const Vec2 size = r.size();
  if (fill_method_ == FillMethod::Horizontal) {
    if (fill_origin_ == 1)
      r.min.x = r.max.x - size.x * fill_amount_;
    else
      r.max.x = r.min.x + size.x * fill_amount_;
  } else if (fill_method_ == FillMethod::Vertical) {
    if (fill_origin_ == 1)
      r.min.y = r.max.y - size.y * fill_amount_;
    else
      r.max.y = r.min.y + size.y * fill_amount_;
  }
  return r;
}

}  // namespace engine
