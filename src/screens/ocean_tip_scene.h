#pragma once
// OceanTipScene: the second store-review prompt (panel OceanTip). Go() closes it, stores
// "OceanTip" = 1 and opens the store's review page; Close() only closes. The level-clear panel,
// the pause menu and an OceanItem open it while "OceanTip" is not set.
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class OceanTipScene : public DialogCtrl {
 public:
  static constexpr const char* kOceanTipKey = "OceanTip";

  void Go();
  void Close();
};

}  // namespace wordwheel
