#pragma once
// DailyTipScene: the dialog (panel DailyTip) that introduces the daily challenge once, when the
// first level of chapter 8 is built. Close (sound 1) closes it; Go (sound 5) closes it and goes to
// the daily screen through the pause menu's way there, which reports that menu's event.
#include "engine/core/handle.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class MenuScene;

class DailyTipScene : public DialogCtrl {
 public:
  engine::Handle<MenuScene> ms;

  void Close();
  void Go();
};

}  // namespace wordwheel
