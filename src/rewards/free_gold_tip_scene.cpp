/*
 * Shows the two free-coin dialogs and pays their prizes. Watch() asks for an advertisement; the
 * payment comes back through the dialog's RewardOffers slot to ADCallBack, which starts the Payout
 * routine that pays and later closes the panel. The shared doubleCoin selects the mode: 0 is the
 * ordinary offer, another value is the prize of the doubling offer. The visible watch button
 * doubles as the sign that no payout is running.
 */
#include "src/rewards/free_gold_tip_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "src/core/daily_state.h"
#include "src/rewards/coin_payout.h"
#include "src/rewards/offer_light.h"
#include "src/rewards/reward_effect.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

void ClosePanel(SceneName name) {
  if (SceneManager::instance) SceneManager::instance->CloseScene(name);
}

}  // namespace

// --- both free-coin dialogs ---------------------------------------------------------------------

void GoldOfferScene::on_enable() { SetActive(Btn_Watch, true); }

void GoldOfferScene::update() {
  // Unscaled time keeps the light turning when the game's time scale is changed.
  TurnOfferLight(Tran_Light.get(), kLightDegreesPerSec, world().time().unscaled_delta_sec);
}

void GoldOfferScene::SetCoinText(int coins) {
  if (auto* text = coinText.get()) {
    text->set_text(std::to_string(coins));
    text->game_object().set_active(true);
  }
}

void GoldOfferScene::ResetMode() {
  doubleCoin = 0;
  SetActive(normalText, true);
  SetActive(doubleText, false);
}

void GoldOfferScene::ADCallBack(int gold) { engine::start_routine(*this, Payout(gold)); }

engine::Routine GoldOfferScene::Payout(int gold) {
  AudioManager::PlaySound(kPaySound, false);
  // Hiding the button also blocks Close() until the routine closes the panel itself; on_enable
  // shows it again for the next opening.
  SetActive(Btn_Watch, false);
  // In doubling mode the prize set by SetDowble replaces the amount passed in: with doubleCoin 40
  // and gold 15, 40 coins are paid.
  const int amount = doubleCoin != 0 ? doubleCoin : gold;
  ZunGA::T0G(events::FreeCoins, amount, 0);
  if (RewardEffect* effect = RE.get()) effect->ShowAnim(amount);
  // Paid before the wait, so the coins do not depend on the dialog living through the 1.5 s.
  PayCoins(amount);
  co_await engine::wait(kCloseAfterPaySec);
  ClosePanel(Panel());
}

void GoldOfferScene::Close() {
  engine::GameObject* watch = Btn_Watch.get();
  // A missing watch button counts as hidden, so Close() then does nothing.
  if (!watch || !watch->active_self()) return;
  ZunGA::Event(events::FreeHints_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  ClosePanel(Panel());
}

// --- the ordinary and doubling offer -----------------------------------------------------------

void FreeGoldTipScene::awake() {
  instance = this;
  // The callback captures nothing and reads instance when it is called, so it pays into the
  // current dialog or does nothing when there is none.
  RewardOffers::FreeGold = [](int coins) {
    if (instance) instance->ADCallBack(coins);
  };
}

void FreeGoldTipScene::on_destroy() {
  // A dialog that has been replaced returns here, leaving the newer one's pointer and slot in
  // place.
  if (instance != this) return;
  instance = nullptr;
  RewardOffers::FreeGold = nullptr;
}

void FreeGoldTipScene::OpenScene() {
  DialogCtrl::OpenScene();
  // Writes the ordinary amount, so SetDowble must be called after OpenScene for its prize to stay
  // on show.
  SetCoinText(RewardVideoAbt::Get("freecoin_video").randomCoins);
}

void FreeGoldTipScene::CloseScene() {
  DialogCtrl::CloseScene();
  // Ends the doubling mode, so the next opening starts as the ordinary offer. isdaily may keep its
  // old value, as Watch() reads it just when doubleCoin is not 0.
  ResetMode();
}

void FreeGoldTipScene::ResetMode() {
  GoldOfferScene::ResetMode();
  if (auto* text = coinText.get()) text->game_object().set_active(true);
}

// gold must not be 0: Watch() and Payout() take a doubleCoin of 0 as the ordinary offer, whatever
// the texts show.
void FreeGoldTipScene::SetDowble(int gold, bool daily) {
  isdaily = daily;
  doubleCoin = gold;
  SetActive(normalText, false);
  SetCoinText(doubleCoin);
  if (engine::GameObject* line = doubleText.get()) {
    if (auto* text = line->get_component<engine::Text>()) text->set_text(kDoubleLine);
    line->set_active(true);
  }
}

void FreeGoldTipScene::Watch() {
  ZunGA::Event(events::FreeHints_Watch);
  AudioManager::PlaySound(kWatchSound, false);
  // The doubling offer returns early, so one tap asks for one video.
  if (doubleCoin != 0) {
    if (isdaily)
      RewardVideoAbt::Get("dailydouble_video").CheckAndShowSpinDouble("DailyDouble");
    else
      RewardVideoAbt::Get("spindouble_video").CheckAndShowSpinDouble("SpinDouble");
    return;
  }
  RewardVideoAbt::Get("freecoin_video")
      .CheckAndShow(DailyState::Bo_DailyChallenge ? "DailyChallenge_Watch" : "Game_Watch");
}

// --- the ad-click variant ------------------------------------------------------------------------

void ClickGoldTipScene::awake() {
  instance = this;
  // This dialog has its own slot, so its payments and those of FreeGoldTipScene do not cross.
  RewardOffers::ClickGold = [](int coins) {
    if (instance) instance->ADCallBack(coins);
  };
}

void ClickGoldTipScene::on_destroy() {
  if (instance != this) return;
  instance = nullptr;
  RewardOffers::ClickGold = nullptr;
}

void ClickGoldTipScene::OpenScene() {
  DialogCtrl::OpenScene();
  // The number shown is read at opening; the amount paid is the one the callback brings.
  SetCoinText(RewardVideoAbt::Get("freecoin_video").downloadFreeCoins);
}

void ClickGoldTipScene::CloseScene() {
  DialogCtrl::CloseScene();
  ResetMode();
}

void ClickGoldTipScene::Watch() {
  ZunGA::Event(events::FreeHints_Watch);
  AudioManager::PlaySound(kWatchSound, false);
  // No doubling branch is needed, since nothing in this class sets doubleCoin and the mode stays
  // ordinary.
  RewardVideoAbt::Get("freecoin_video").CheckAndShowClickAD("Game_Watch");
}

}  // namespace wordwheel
