/*
 * Shows the coin balance and the packs on sale, and turns a purchase result into coins and a
 * message line. Rows and packs are matched by index, both when they are drawn and when a price
 * button is pressed. The balance text follows two events while the panel is enabled, whereas a
 * purchase callback can finish after the panel has gone. Closing can lead straight on to the free
 * hint offer.
 */
#include "src/screens/shop_scene.h"

#include "src/core/free_hint_offer.h"
#include "src/core/game_manager.h"
#include "src/core/shown_gold.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/app_config.h"
#include "src/services/bridge/purchases.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;

// "1,200": thousands apart, as a price list writes them.
std::string Grouped(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "1200" at i = 1, with
    // three left, giving "1,200". The check for '-' keeps -120 from becoming "-,120".
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string ShopScene::CoinsLabel(int coins) { return Grouped(coins) + " coins"; }

void ShopScene::OpenScene() {
  // The texts are filled before the base class starts the pop-up, so the board does not appear
  // with old values.
  ShowGold();
  ShowPacks();
  DialogCtrl::OpenScene();
}

void ShopScene::CloseScene() {
  DialogCtrl::CloseScene();
  if (!GameScene::b_TipOpen) return;
  // Cleared before the views are checked, so the offer is used up even when no views are left, and
  // a later plain close does not bring it up.
  GameScene::b_TipOpen = false;
  const int views = PlayerPrefs::GetInt("freeitem_videocount", 0);
  if (views < RewardVideoAbt::Get("freeitem_video").maxTimes && SceneManager::instance) {
    FreeHintOffer::isReorder = false;
    SceneManager::instance->OpenScene(SceneName::FreeTipTip);
  }
}

void ShopScene::Close() {
  ZunGA::Event(events::Shop_Close);
  AudioManager::PlaySound(kCloseSound, false);
  // Goes through the manager, which calls CloseScene above and takes Shop off the open list.
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Shop);
}

void ShopScene::FreeCoins() {
  ZunGA::Event(events::Shop_FreeCoins);
  AudioManager::PlaySound(kTapSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::FreeGoldTip);
}

void ShopScene::Buy(int index) {
  const auto& packs = AppConfig::Get().coin_packs;
  // The index has to fit both lists: with five packs and three rows, only 0 to 2 can be bought.
  if (index < 0 || index >= static_cast<int>(packs.size()) || index >= static_cast<int>(List_Pack.size()))
    return;
  // Copied because the callback needs the pack later, when this reference may no longer be usable.
  const CoinPack pack = packs[static_cast<std::size_t>(index)];
  ZunGA::Event(events::Shop_Buy);
  AudioManager::PlaySound(kTapSound, false);
  ShowMessage("");
  // The callback reaches the panel through a handle, which gives null once the panel is gone.
  engine::Handle<ShopScene> self(this);
  Purchases::Get().Buy(pack, [self, pack](const PurchaseResult& result) {
    if (result.status == PurchaseStatus::Purchased) {
      GameManager::SetGold(GameManager::Gold() + pack.coins);
      ZunGA::T0G(events::Shop_ + pack.product_id, pack.coins, 1);
    }
    // The panel may have closed while the store answered; the coins are given all the same.
    if (ShopScene* shop = self.get()) {
      // A completed purchase with no message of its own reads like "+1,200 coins"; otherwise the
      // result's message is shown, even if empty.
      shop->ShowMessage(result.status == PurchaseStatus::Purchased && result.message.empty()
                            ? "+" + CoinsLabel(pack.coins)
                            : result.message);
    }
  });
}

void ShopScene::on_enable() {
  gold_changed_ = GameManager::CheckDataEvent.subscribe([this](DataType) { ShowGold(); });
  shown_gold_changed_ = ShownGold::Changed.subscribe([this] { ShowGold(); });
  // Catches up with changes made while the panel was disabled and not subscribed.
  ShowGold();
}

void ShopScene::on_disable() {
  gold_changed_.reset();
  shown_gold_changed_.reset();
  // Keeps the last purchase's message from greeting the player at the next opening.
  ShowMessage("");
}

void ShopScene::ShowGold() {
  // Takes the shown balance, not GameManager::Gold, so both subscriptions redraw the same figure.
  if (auto* text = Text_Gold.get()) text->set_text(std::to_string(ShownGold::Value()));
}

void ShopScene::ShowPacks() {
  const auto& packs = AppConfig::Get().coin_packs;
  // Walks the rows, not the packs: with three rows and two packs the third row is hidden, and
  // packs beyond the last row are not listed.
  for (std::size_t i = 0; i < List_Pack.size(); ++i) {
    engine::GameObject* row = List_Pack[i].row.get();
    if (!row) continue;
    const bool on_sale = i < packs.size();
    row->set_active(on_sale);
    if (!on_sale) continue;
    if (auto* coins = List_Pack[i].Text_Coins.get()) coins->set_text(CoinsLabel(packs[i].coins));
    if (auto* price = List_Pack[i].Text_Price.get()) price->set_text(packs[i].price);
  }
  ShowMessage(packs.empty() ? std::string(kNothingOnSale) : "");
}

void ShopScene::ShowMessage(std::string text) {
  if (auto* message = Text_Message.get()) message->set_text(std::move(text));
}

}  // namespace wordwheel
