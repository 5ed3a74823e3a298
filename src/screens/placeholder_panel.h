#pragma once
// PLACEHOLDER panels: the panels whose behaviour comes with later work exist now under their
// names, so the panel manager can open them and the flows that open them run end to end. A
// placeholder fades (or pops up, for a dialog) like any panel and closes itself on a tap.
#include "engine/ui/pointer_handlers.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/scene_name.h"

namespace wordwheel {

class PlaceholderPanel : public SceneCtrl, public engine::PointerClickHandler {
 public:
  explicit PlaceholderPanel(SceneName name = SceneName::none) : name_(name) {}
  SceneName Name() const { return name_; }
  void on_pointer_click(const engine::PointerEvent& event) override;

 private:
  SceneName name_;
};

class PlaceholderDialog : public DialogCtrl, public engine::PointerClickHandler {
 public:
  explicit PlaceholderDialog(SceneName name = SceneName::none) : name_(name) {}
  SceneName Name() const { return name_; }
  void on_pointer_click(const engine::PointerEvent& event) override;

 private:
  SceneName name_;
};

}  // namespace wordwheel
