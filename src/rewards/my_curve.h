#pragma once
// MyCurve: the two easing curves a flying coin carries. `curve1` eases its scatter out of the coin
// source, `curve2` its flight (and shrink) to the coin counter. Each maps a fraction of the tween's
// time in [0, 1] to a fraction of its way; the defaults are the shapes the coin art was tuned to.
#include <functional>

#include "engine/core/component.h"

namespace wordwheel {

class MyCurve : public engine::Component {
 public:
  // A quick start that settles: the coin bursts out and slows as it reaches its scatter point.
  std::function<float(float)> curve1 = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); };
  // A slow start that speeds up: the coin hangs a moment, then darts to the counter.
  std::function<float(float)> curve2 = [](float t) { return t * t * t; };
};

}  // namespace wordwheel
