/*
 * Holds the easing formulas as stateless functions, and evaluate() picks one by its enum value.
 * The Out forms work on u = t - 1, which runs from -1 to 0, so the curve settles at the end. Only
 * the Back pair takes the overshoot.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace easing {

float linear(float t) { return t; }

float out_quad(float t) { return -t * (t - 2); }

// Two parabolas that meet at 0.5: t = 0.25 gives u = 0.5 and 0.125, t = 0.75 gives v = 0.5 and
// 0.875.
float in_out_quad(float t) {
  const float u = t * 2;
  if (u < 1) return 0.5f * u * u;
  const float v = u - 1;
  return -0.5f * (v * (v - 2) - 1);
}

float in_cubic(float t) { return t * t * t; }

float out_cubic(float t) {
  const float u = t - 1;
  return u * u * u + 1;
}

float out_quart(float t) {
  const float u = t - 1;
  // The fourth power is positive for negative u, hence the sign flip that the cubic does not need:
  // t = 0.5 gives 1 - 0.0625 = 0.9375.
  return -(u * u * u * u - 1);
}

// Needs t within [-1, 1], or the root is NaN; t = 0.6 gives 1 - 0.8 = 0.2.
float in_circ(float t) { return -(std::sqrt(1 - t * t) - 1); }

float in_back(float t) { return in_back(t, kDefaultOvershoot); }

float in_back(float t, float overshoot) {
  // At t = 1 the product is (s + 1) - s, which floats do not always round to 1.
  if (t >= 1) return 1;
  // Negative until t passes s / (s + 1), about 0.63 for the default overshoot.
  return t * t * ((overshoot + 1) * t - overshoot);
}

float out_back(float t) { return out_back(t, kDefaultOvershoot); }

float out_back(float t, float overshoot) {
  if (t <= 0) return 0;  // same rounding as in_back at 1
  const float u = t - 1;
  // in_back turned around: out_back(t) = 1 - in_back(1 - t), up to rounding.
  return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

}  // namespace easing

float evaluate(Ease ease, float t, float overshoot) {
  // Ease::Default has the same value as OutQuad, so it takes that case; a case of its own would
  // not compile.
  switch (ease) {
    case Ease::Linear: return easing::linear(t);
    case Ease::OutBack: return easing::out_back(t, overshoot);
    case Ease::InBack: return easing::in_back(t, overshoot);
    case Ease::OutQuart: return easing::out_quart(t);
    case Ease::OutCubic: return easing::out_cubic(t);
    case Ease::OutQuad: return easing::out_quad(t);
    case Ease::InCirc: return easing::in_circ(t);
    case Ease::InCubic: return easing::in_cubic(t);
    case Ease::InOutQuad: return easing::in_out_quad(t);
  }
  return t;
}

std::string_view to_string(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::OutBack: return "OutBack";
    case Ease::InBack: return "InBack";
    case Ease::OutQuart: return "OutQuart";
    case Ease::OutCubic: return "OutCubic";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InCirc: return "InCirc";
    case Ease::InCubic: return "InCubic";
    case Ease::InOutQuad: return "InOutQuad";
  }
  return "?";
}

}  // namespace engine
