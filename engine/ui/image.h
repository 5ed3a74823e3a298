#pragma once
// Image: a sprite drawn over the object's rectangle, tinted by the graphic's colour.
//
// What is drawn is active_sprite(): the override sprite when it is valid (buttons swap their state
// pictures in there), the sprite otherwise. An image with no valid sprite draws a plain colour
// rectangle, as editors do.
//
// Filled images (type Filled) show only fill_amount (clamped to 0..1) of the picture: horizontally
// from the origin edge, vertically, or as a pie slice turning from the origin edge. linear_fill_rect()
// gives the drawn part for the straight fills; a front end draws the pie itself from the amount,
// origin and direction.
//
// set_native_size(pixels_per_unit) makes the rectangle as big as the sprite's pixels at that density.
// With preserve_aspect, drawn_rect() is the largest rectangle of the sprite's shape that fits the
// object's rectangle, centred; without it, the whole rectangle.
//
// Component::enabled() is the switch for drawing; Graphic::raycast_target for pointer hits.
#include "engine/ui/graphic.h"
#include "engine/ui/rect2.h"
#include "engine/resources/sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts, one set of names per method; fill_origin() holds the plain number.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }
  const Sprite& override_sprite() const { return override_sprite_; }
  // An invalid sprite (Sprite{}) clears the override.
  void set_override_sprite(Sprite sprite) { override_sprite_ = std::move(sprite); }
  const Sprite& active_sprite() const { return override_sprite_.valid ? override_sprite_ : sprite_; }

  ImageType type() const { return type_; }
  void set_type(ImageType type) { type_ = type; }
  FillMethod fill_method() const { return fill_method_; }
  void set_fill_method(FillMethod method) { fill_method_ = method; }
  // Horizontal fills read Left (0) / Right (1), vertical ones Bottom (0) / Top (1); radial ones
  // Bottom (0), Right (1), Top (2), Left (3).
  int fill_origin() const { return fill_origin_; }
  void set_fill_origin(int origin) { fill_origin_ = origin; }
  void set_fill_origin(OriginHorizontal origin) { fill_origin_ = static_cast<int>(origin); }
  void set_fill_origin(OriginVertical origin) { fill_origin_ = static_cast<int>(origin); }
  void set_fill_origin(Origin360 origin) { fill_origin_ = static_cast<int>(origin); }
  bool fill_clockwise() const { return fill_clockwise_; }
  void set_fill_clockwise(bool clockwise) { fill_clockwise_ = clockwise; }
  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1; NaN reads as 0.
  void set_fill_amount(float amount);

  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool on) { preserve_aspect_ = on; }

  // Sizes the rectangle to the active sprite's pixels / pixels_per_unit. Does nothing for an
  // invalid sprite or a density that is not above 0.
  void set_native_size(float pixels_per_unit);

  // The part of the object's rectangle (local units, around the pivot) the picture covers.
  Rect2 drawn_rect() const;
  // For Filled images with a horizontal or vertical fill: the part of drawn_rect() that shows.
  // Otherwise drawn_rect().
  Rect2 linear_fill_rect() const;

 private:
  Sprite sprite_;
  Sprite override_sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  float fill_amount_ = 1;
  bool preserve_aspect_ = false;
};

}  // namespace engine
