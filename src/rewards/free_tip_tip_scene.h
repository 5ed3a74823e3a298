#pragma once
// FreeTipTipScene (panel FreeTipTip): the free-hint offer, one hint for a rewarded video. The
// level panel opens it after the shuffle count reaches "shuffle_video"'s `shuffleCount`
// (`isReorder` true: placement "Shuffle_Watch") or when the store it opened for a hint closes
// (`isReorder` false: "freeitem_video", "FreeItem_Watch", clearing the first-free-hint flag). A
// granted view gives one hint at no cost through the level panel and closes the dialog at once.
#include "engine/core/handle.h"
#include "src/core/free_hint_offer.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class FreeTipTipScene : public DialogCtrl, public FreeHintOffer {
 public:
  static inline FreeTipTipScene* instance = nullptr;
  static constexpr float kLightDegreesPerSec = 45.0f;
  static constexpr int kWatchSound = 0;
  static constexpr int kCloseSound = 1;

  engine::Handle<engine::GameObject> Tran_Light;
  engine::Handle<engine::GameObject> Btn_Watch;

  void Watch();
  void ADCallBack();
  void Close();

 protected:
  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;
  void on_destroy() override;

 private:
  void TakeInstance();
};

}  // namespace wordwheel
