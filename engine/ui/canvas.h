#pragma once
// Canvas: the root of a UI tree. Its rectangle is the camera's view (view_width × view_height
// units, centred on the camera's centre), so children anchored to its edges follow the screen's
// shape. Everything below it is laid out in world units.
//
// The camera is the one given with set_camera, or else the world's Camera service. The canvas
// re-reads the camera's size every late_update (a window resize shows the next frame) and at once
// in set_camera / fit_to_camera. Without any camera the rectangle is left as it is.
//
// sorting_order orders canvases for drawing and hit testing: higher is on top.
//
//   Camera camera({1080, 1920});
//   auto& canvas = world.create("Canvas").add_component<Canvas>(&camera);   // 7.2 × 12.8 units
#include "engine/core/component.h"
#include "engine/ui/camera.h"

namespace engine {

class Canvas : public Component {
 public:
  explicit Canvas(const Camera* camera = nullptr) : camera_(camera) {}

  // The camera this canvas fits (the world's Camera service when none was set); may be null.
  const Camera* camera() const;
  // The camera must outlive the canvas (or be replaced first). Null falls back to the service.
  void set_camera(const Camera* camera);
  // Sizes and centres the rectangle on the camera's view now.
  void fit_to_camera();

  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // The nearest Canvas at or above `object`, or null.
  static Canvas* of(const GameObject& object);

 protected:
  void awake() override { fit_to_camera(); }
  void late_update() override { fit_to_camera(); }

 private:
  const Camera* camera_;
  int sorting_order_ = 0;
};

}  // namespace engine
