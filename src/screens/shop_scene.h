#pragma once
// ShopScene: the store panel. On the desktop there is nothing to buy, so it is a dialog showing
// the coin balance with a close button. What the level panel needs of it: closing it after a hint
// that could not be paid (GameScene::b_TipOpen) offers the free hint once, while the
// "freeitem_video" placement still has views left.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ShopScene : public DialogCtrl {
 public:
  engine::Handle<engine::Text> Text_Gold;

  void OpenScene() override;
  void CloseScene() override;
  // The close button.
  void Close();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void ShowGold();
  engine::Subscription gold_changed_;
};

}  // namespace wordwheel
