#pragma once
// Easings: plain functions float(float t) taking the share of a tween's time gone, t in [0, 1], to
// the share of the way gone. 0 maps to 0 and 1 to 1 exactly; the Back easings leave [0, 1] on
// the way (they overshoot), the others stay inside. The formulas are Robert Penner's.
//
//   float y = easing::out_back(0.5f);           // default overshoot 1.70158
//   float z = easing::out_back(0.5f, 2.0f);     // a stronger swing
//   float w = evaluate(Ease::InOutQuad, 0.3f);  // by name, as tweens take it
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  OutBack,
  InBack,
  OutQuart,
  OutCubic,
  OutQuad,
  InCirc,
  InCubic,
  InOutQuad,
  Default = OutQuad,  // what a tween uses when it is given no easing
};

// The Back easings' overshoot when none is given (about a 10% swing past the end).
constexpr float kDefaultOvershoot = 1.70158f;

namespace easing {
float linear(float t);
float out_quad(float t);
float in_out_quad(float t);
float in_cubic(float t);
float out_cubic(float t);
float out_quart(float t);
float in_circ(float t);
float in_back(float t);
float in_back(float t, float overshoot);
float out_back(float t);
float out_back(float t, float overshoot);
}  // namespace easing

// The easing `ease` at t; `overshoot` is used by the Back easings only.
float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
std::string_view to_string(Ease ease);

}  // namespace engine
