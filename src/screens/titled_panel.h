#pragma once
// Titled panels: what a panel value without a layout of its own shows (panel_layouts.cpp), a
// background or a board with the panel's name, so the panel manager can open it and the flows
// that open it run end to end while its layout is being made. It fades (or pops up, for a
// dialog) like any panel and closes itself on a tap. Every panel of the game has its own layout
// today; these are the net under a new one.
#include "engine/ui/pointer_handlers.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/scene_name.h"

namespace wordwheel {

class TitledPanel : public SceneCtrl, public engine::PointerClickHandler {
 public:
  explicit TitledPanel(SceneName name = SceneName::none) : name_(name) {}
  SceneName Name() const { return name_; }
  void on_pointer_click(const engine::PointerEvent& event) override;

 private:
  SceneName name_;
};

class TitledDialog : public DialogCtrl, public engine::PointerClickHandler {
 public:
  explicit TitledDialog(SceneName name = SceneName::none) : name_(name) {}
  SceneName Name() const { return name_; }
  void on_pointer_click(const engine::PointerEvent& event) override;

 private:
  SceneName name_;
};

}  // namespace wordwheel
