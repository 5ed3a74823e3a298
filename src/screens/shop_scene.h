#pragma once
// ShopScene: the store panel, a dialog. It shows the coin balance (kept up to date while open), an
// entry to the free-coin offer, and the coin packs the publisher sells (AppConfig::coin_packs, in
// order, one row each as far as the layout has rows). Buying goes through Purchases: the coins
// are given only when the purchase went through; any other answer is shown as the message line
// (on the desktop: purchases are not available on this device).
//
// What the level panel needs of it: closing it after a hint that could not be paid
// (GameScene::b_TipOpen) clears that flag and offers the free hint once, while the
// "freeitem_video" placement still has views left today.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

struct CoinPack;

class ShopScene : public DialogCtrl {
 public:
  static constexpr std::string_view kNothingOnSale = "No coin packs on sale.";

  // One pack's row in the layout.
  struct PackRow {
    engine::Handle<engine::GameObject> row;
    engine::Handle<engine::Text> Text_Coins;
    engine::Handle<engine::Text> Text_Price;
  };

  // Set by the layout.
  engine::Handle<engine::Text> Text_Gold;
  engine::Handle<engine::Text> Text_Message;
  std::vector<PackRow> List_Pack;

  // What a pack's row reads: "1,200 coins".
  static std::string CoinsLabel(int coins);

  void OpenScene() override;
  void CloseScene() override;

  // --- buttons ----------------------------------------------------------------------------------
  void Close();
  void FreeCoins();
  // The price button of the pack in row `index`.
  void Buy(int index);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void ShowGold();
  void ShowPacks();
  void ShowMessage(std::string text);
  engine::Subscription gold_changed_;
  engine::Subscription shown_gold_changed_;
};

}  // namespace wordwheel
