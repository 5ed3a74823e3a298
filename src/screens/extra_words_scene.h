#pragma once
// ExtraWordsScene: the prize box (panel ExtraWords, the base fade). Every new extra word found in a
// level adds one to the stored count "ExtraWordsCollect" (CurrentNum); here the player cashes each
// 10 of them in for 30 coins, and the words beyond ten stay saved for the next reward.
//
//   opening            hides openExtraWoed, empties the bar and runs CheckProgress: the text
//                      "n/10", the collect button usable (and in its own picture) only at n >= 10,
//                      the bar filling from empty to min(1, n / 10) over 1 s.
//   GetReward()        at n >= 10: "PrizeBox_CoLLect", sound 0, the coin label "30" floats up and
//                      fades, CurrentNum = n - 10, Gold + 30, CheckProgress again. Below 10: nothing.
//   Close()            "PrizeBox_CloseX", sound 1, closes.
//   Help()             "PrizeBox_Help", sound 0, opens the how-to-play dialog, which shows its
//                      prize-box pages because this panel is then the one before it.
//   OpenBonousWordPanel()  opens the bonus-word list.
//
// Writing CurrentNum also refreshes the level panel's prize box light (lit from 10 words on).
// The references are what an editor would set (src/scene/prize_box_layout.cpp); each may be empty.
#include "engine/core/handle.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ExtraWordsScene : public SceneCtrl {
 public:
  static constexpr const char* kCountKey = "ExtraWordsCollect";
  static constexpr int TargetNum = 10;
  static constexpr int kRewardCoins = 30;
  static constexpr float kProgressSec = 1.0f;
  // The coin label's float after a collection, in its parent's units and seconds.
  static constexpr float kCoinStartY = -3.6f;
  static constexpr float kCoinEndY = -3.0f;
  static constexpr float kCoinDelaySec = 0.3f;
  static constexpr float kCoinFloatSec = 1.0f;

  // "ExtraWordsCollect": extra words saved up and not yet exchanged.
  static int CurrentNum();
  // Stores the count and refreshes the level panel's prize box light.
  static void SetCurrentNum(int count);

  engine::Handle<engine::Text> Text_Progress;
  engine::Handle<engine::Image> Img_Progress;  // filled horizontally by its fill amount
  engine::Handle<engine::Image> Img_Collect;
  engine::Sprite Sp_Collect;  // the collect button while it cannot be used
  engine::Handle<engine::Button> Btn_Collect;
  engine::Handle<engine::CanvasGroup> GetGoldCG;
  engine::Handle<engine::Text> Text_GoldNum;
  engine::Handle<engine::GameObject> openExtraWoed;  // only for levels with bonus-word lists
  // Shown only while the prize box is the panel on top: under the bonus-word list (or the
  // how-to-play pages) the close button in sight is that dialog's own, whatever their sizes on
  // this screen.
  engine::Handle<engine::GameObject> Btn_Close;

  void CheckProgress();

  void GetReward();
  void Close();
  void Help();
  void OpenBonousWordPanel();

 protected:
  void on_enable() override;
  void on_disable() override;
  void late_update() override;

 private:
  // Img_Collect's own picture, taken the first time the button is set.
  engine::Sprite default_collect_;
  bool has_default_collect_ = false;
};

}  // namespace wordwheel
