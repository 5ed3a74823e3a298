#pragma once
// Slider: a value from 0 to 1 set by the pointer along a horizontal track.
//
//   auto& slider = track_object.add_component<Slider>();   // the track: an object that can be hit
//   slider.set_knob(&knob);                                  // a child, moved along the track
//   slider.set_fill(&fill);                                  // a child, grown from the left end
//   slider.set_value(0.6f);                                  // places them; reports nothing
//   slider.on_value_changed = [](float v) { ... };           // every move of the pointer
//   slider.on_released = [](float v) { ... };                // the pointer let go
//
// A press anywhere on the track jumps the value there, a drag follows the pointer (also past the
// track's ends, held at 0 and 1; within a hundredth of an end the value is that end), and the
// release reports the final value. The knob's centre runs
// from `inset` inside the track's left end to `inset` inside its right end, so the knob stays on the
// track; the fill spans from the track's left end to the knob's centre. Values are clamped to 0..1.
// The track is expected to be unrotated; its rectangle is its transform's.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class GameObject;

class Slider : public Component,
               public PointerDownHandler,
               public PointerDragHandler,
               public PointerUpHandler {
 public:
  float value() const { return value_; }
  void set_value(float value);

  void set_knob(GameObject* knob);
  void set_fill(GameObject* fill);
  // Local units between a track end and the knob's centre at 0 or 1.
  float inset() const { return inset_; }
  void set_inset(float inset);
  bool is_held() const { return held_; }

  std::function<void(float)> on_value_changed;
  std::function<void(float)> on_released;

  void on_pointer_down(const PointerEvent& event) override;
  void on_begin_drag(const PointerEvent& event) override { follow(event); }
  void on_drag(const PointerEvent& event) override { follow(event); }
  void on_end_drag(const PointerEvent& event) override { (void)event; }
  void on_pointer_up(const PointerEvent& event) override;

 protected:
  void on_disable() override { held_ = false; }

 private:
  void follow(const PointerEvent& event);
  float value_at(const PointerEvent& event) const;
  void place();

  float value_ = 0.0f;
  float inset_ = 0.0f;
  bool held_ = false;
  Handle<GameObject> knob_;
  Handle<GameObject> fill_;
};

}  // namespace engine
