/*
 * Chooses a camera and writes its view into the canvas's rectangle, on awake, on a camera change
 * and in each late_update.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

const Camera* Canvas::camera() const {
  if (camera_) return camera_;
  World* w = game_object().world();
  return w ? w->find_service<Camera>() : nullptr;
}

void Canvas::set_camera(const Camera* camera) {
  camera_ = camera;
  fit_to_camera();
}

void Canvas::fit_to_camera() {
  const Camera* cam = camera();
  if (!cam) return;
  Transform& t = transform();
  RectData& r = t.rect_data();
  // With both anchors on one point, size_delta is the rectangle's whole size, so the view's
  // dimensions can be assigned directly.
  r.anchor_min = r.anchor_max = {0.5f, 0.5f};
  r.pivot = {0.5f, 0.5f};
  r.size_delta = {cam->view_width_units(), cam->view_height_units()};
  r.anchored_position = cam->center();
}

Canvas* Canvas::of(const GameObject& object) { return object.get_component_in_parent<Canvas>(); }

}  // namespace engine
