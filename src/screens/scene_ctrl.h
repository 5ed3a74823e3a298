#pragma once
// SceneCtrl: the base of every panel. A panel fades in and out through its canvas group, and takes
// no touch unless that group is fully opaque (the hit test asks IsRaycastLocationValid of every
// component on the hit object and its parents, so a fading panel is deaf as a whole).
//
// Dialog panels (DialogCtrl) pop their board (`Tran_Board`) up at the dialog scale as well.
// Panels never switch their own object on or off: SceneManager calls OpenScene / CloseScene.
// Every panel tween runs on unscaled time.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"

namespace wordwheel {

class SceneCtrl : public engine::Component, public engine::RaycastFilter {
 public:
  static constexpr float kFadeSec = 0.2f;

  // The panel's canvas group, added on first use when the object has none.
  engine::CanvasGroup& CG();

  virtual void OpenScene();
  virtual void CloseScene();
  bool IsRaycastLocationValid(engine::Vec2 screen_point, const engine::Camera& camera) const;
  bool is_raycast_location_valid(engine::Vec2 screen_point, const engine::Camera& camera) const override {
    return IsRaycastLocationValid(screen_point, camera);
  }

 private:
  engine::Handle<engine::CanvasGroup> cg_;
};

// The common pop-up of the dialog panels. A board that stands at the dialog scale when the screen
// changes shape (a resized window) takes the new scale at once; one still popping in takes it when
// its pop ends.
class DialogCtrl : public SceneCtrl {
 public:
  engine::Handle<engine::GameObject> Tran_Board;

  void OpenScene() override;
  void CloseScene() override;

 protected:
  void late_update() override;

 private:
  float popped_scale_ = 1;  // the dialog scale the board was popped up to
};

}  // namespace wordwheel
