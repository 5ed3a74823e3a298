#pragma once
// RewardOffers: where a granted rewarded view is paid. Each offer panel puts its payer here while
// it is the offer's current instance and takes it away when it goes, so the ad layer pays the
// panel that asked without knowing the panels:
//
//   RewardOffers::FreeGold = [this](int coins) { ADCallBack(coins); };   // FreeGoldTipScene opens
//   RewardOffers::FreeGold = nullptr;                                      // ... and goes
//
// An empty slot pays nothing (the offer is gone; the view still counts).
#include <functional>

namespace wordwheel {

struct RewardOffers {
  // FreeGoldTipScene.ADCallBack(coins): the free-coin offer; 0 in doubling mode (it pays the
  // amount it doubles).
  static inline std::function<void(int coins)> FreeGold;
  // FreeTipTipScene.ADCallBack(): the free-hint offer.
  static inline std::function<void()> FreeTip;
  // ClickGoldTipScene.ADCallBack(coins): the download variant of the free-coin offer.
  static inline std::function<void(int coins)> ClickGold;

  static void Clear() {
    FreeGold = nullptr;
    FreeTip = nullptr;
    ClickGold = nullptr;
  }
};

}  // namespace wordwheel
