#pragma once
// The free-coin offers: watch a video for coins.
//
// FreeGoldTipScene (panel FreeGoldTip) offers `randomCoins` of "freecoin_video" for a rewarded
// video ("DailyChallenge_Watch" in daily play, "Game_Watch" otherwise). After a lucky spin from
// chapter 6 on, SetDowble(prize, isdaily) turns it into the doubling offer: the spin's prize
// again for a doubling video ("DailyDouble" after the home screen's spin, "SpinDouble" after a
// chapter spin); the mode lasts until the dialog closes.
//
// ClickGoldTipScene (panel ClickGoldTip) is the ad-click variant: `downloadFreeCoins` of
// "freecoin_video", paid when the player taps the advertisement ("Game_Watch", daily play too).
//
// The ad policy pays through RewardOffers (src/services/ads/reward_offers.h): each dialog holds its
// slot while it is the placement's current instance. Paying: sound 5, the watch button hidden,
// the coin-flow record "FreeCoins", the coin flight, the coins added; the dialog closes itself
// 1.5 s later. Close() does nothing while paying (the watch button is hidden then).
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/scene_name.h"

namespace wordwheel {

class RewardEffect;

// What both free-coin dialogs share.
class GoldOfferScene : public DialogCtrl {
 public:
  static constexpr float kLightDegreesPerSec = 45.0f;
  static constexpr float kCloseAfterPaySec = 1.5f;
  static constexpr int kWatchSound = 0;
  static constexpr int kCloseSound = 1;
  static constexpr int kPaySound = 5;

  engine::Handle<RewardEffect> RE;
  engine::Handle<engine::GameObject> Tran_Light;
  engine::Handle<engine::GameObject> Btn_Watch;
  engine::Handle<engine::GameObject> normalText;
  engine::Handle<engine::GameObject> doubleText;
  engine::Handle<engine::Text> coinText;
  int doubleCoin = 0;

  virtual void Watch() = 0;
  void ADCallBack(int gold);
  void Close();

 protected:
  void on_enable() override;
  void update() override;
  virtual void ResetMode();
  // The panel this dialog is, for closing itself.
  virtual SceneName Panel() const = 0;
  void SetCoinText(int coins);
  engine::Routine Payout(int gold);
};

class FreeGoldTipScene : public GoldOfferScene {
 public:
  static inline FreeGoldTipScene* instance = nullptr;
  static constexpr const char* kDoubleLine = "Watch a video to get more coins ";

  bool isdaily = false;

  void OpenScene() override;
  void CloseScene() override;
  void SetDowble(int gold, bool daily);
  void Watch() override;

 protected:
  void awake() override;
  void on_destroy() override;
  void ResetMode() override;
  SceneName Panel() const override { return SceneName::FreeGoldTip; }
};

class ClickGoldTipScene : public GoldOfferScene {
 public:
  static inline ClickGoldTipScene* instance = nullptr;

  void OpenScene() override;
  void CloseScene() override;
  void Watch() override;

 protected:
  void awake() override;
  void on_destroy() override;
  SceneName Panel() const override { return SceneName::ClickGoldTip; }
};

}  // namespace wordwheel
