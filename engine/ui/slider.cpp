/*
 * Turns pointer positions on a track into a value and lays out the knob and fill to match. Pointer
 * events go through follow, which converts the position with value_at, stores it with set_value
 * and then notifies. Setters end in place, so the visuals follow the stored value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr float kEndSnap = 0.01f;

}  // namespace

// NaN and infinities become 0.
void Slider::set_value(float value) {
  value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  place();
}

void Slider::set_knob(GameObject* knob) {
  knob_ = knob ? Handle<GameObject>(*knob) : Handle<GameObject>();
  place();
}

void Slider::set_fill(GameObject* fill) {
  fill_ = fill ? Handle<GameObject>(*fill) : Handle<GameObject>();
  place();
}

void Slider::set_inset(float inset) {
  inset_ = std::max(0.0f, inset);
  place();
}

// On a track of -5..5 with inset 1, x = 2 gives (2 + 4) / 8 = 0.75. Insets that use up the whole
// track leave the value unchanged.
float Slider::value_at(const PointerEvent& event) const {
  const Transform& track = transform();
  const float x = track.inverse_transform_point(Vec3(event.world_position)).x;
  const float left = track.rect_min().x + inset_;
  const float span = track.rect_max().x - inset_ - left;
  if (span <= 0) return value_;
  const float value = std::clamp((x - left) / span, 0.0f, 1.0f);
  // The ends are easy to reach: within a hundredth of one, the value is that end exactly.
  if (value < kEndSnap) return 0.0f;
  if (value > 1.0f - kEndSnap) return 1.0f;
  return value;
}

void Slider::follow(const PointerEvent& event) {
  if (!held_) return;
  const float value = value_at(event);
  // An unchanged value is not reported, as when the pointer moves beyond an end.
  if (value == value_) return;
  set_value(value);
  if (on_value_changed) on_value_changed(value_);
}

void Slider::on_pointer_down(const PointerEvent& event) {
  held_ = true;
  follow(event);
}

void Slider::on_pointer_up(const PointerEvent& event) {
  // Disabling clears held_, so a release after that reports nothing.
  if (!held_) return;
  follow(event);
  held_ = false;
  if (on_released) on_released(value_);
}

void Slider::place() {
  const Transform& track = transform();
  const float left = track.rect_min().x;
  const float knob_x = left + inset_ + value_ * std::max(0.0f, track.rect_max().x - inset_ - left - inset_);
  if (GameObject* knob = knob_.get()) {
    Vec3 at = knob->transform().local_position();
    at.x = knob_x;
    knob->transform().set_local_position(at);
  }
  if (GameObject* fill = fill_.get()) {
    Transform& f = fill->transform();
    // With the pivot on the left edge, the fill's position is its left end and its width grows
    // rightwards.
    f.set_pivot({0.0f, 0.5f});
    f.set_size({std::max(0.0f, knob_x - left), f.size().y});
    Vec3 at = f.local_position();
    at.x = left;
    f.set_local_position(at);
  }
}

}  // namespace engine
