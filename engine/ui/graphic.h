#pragma once
// Graphic: the base of everything drawn on a canvas (Image, Text, lines, meshes). It carries the
// colour (alpha included) and whether the object takes pointer hits. The object's rectangle
// (Transform::size, pivot) is the area that is drawn and hit.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }
  // Takes pointer hits (the hit test skips graphics that say no).
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }

 private:
  Color color_ = Color::white();
  bool raycast_target_ = true;
};

}  // namespace engine
