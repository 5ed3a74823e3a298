/*
 * Makes the dialog the one receiver of the free-tip reward. The object that claims `instance` also
 * installs RewardOffers::FreeTip; Watch() starts a video, and a grant comes back through that
 * callback to ADCallBack(), which gives the hint and closes the dialog.
 */
#include "src/rewards/free_tip_tip_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/rewards/offer_light.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {

void FreeTipTipScene::TakeInstance() {
  // Runs from both awake() and start(), so an object that finds the slot taken at awake tries once
  // more at start.
  if (instance) return;
  instance = this;
  RewardOffers::FreeTip = [] {
    // Looks `instance` up when it fires, so a grant that comes after on_destroy() does nothing.
    if (instance) instance->ADCallBack();
  };
}

void FreeTipTipScene::awake() { TakeInstance(); }
void FreeTipTipScene::start() { TakeInstance(); }

void FreeTipTipScene::on_destroy() {
  // An object that does not hold the slot must leave the holder's callback in place.
  if (instance != this) return;
  instance = nullptr;
  RewardOffers::FreeTip = nullptr;
}

void FreeTipTipScene::on_enable() {
  if (auto* watch = Btn_Watch.get()) watch->set_active(true);
}

void FreeTipTipScene::update() {
  TurnOfferLight(Tran_Light.get(), kLightDegreesPerSec, world().time().unscaled_delta_sec);
}

void FreeTipTipScene::Watch() {
  ZunGA::Event(events::FreeItem_Watch);
  AudioManager::PlaySound(kWatchSound, false);
  if (isReorder) {
    RewardVideoAbt::Get("shuffle_video").CheckAndShow("Shuffle_Watch");
    return;
  }
  RewardVideoAbt::Get("freeitem_video").CheckAndShow("FreeItem_Watch");
  if (GameScene::instance) GameScene::instance->b_firstFreeTip = false;
}

void FreeTipTipScene::ADCallBack() {
  if (GameScene::instance) GameScene::instance->Tip(true);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::FreeTipTip);
}

void FreeTipTipScene::Close() {
  engine::GameObject* watch = Btn_Watch.get();
  // With the watch button hidden or gone, closing is refused before the event and the sound.
  if (!watch || !watch->active_self()) return;
  ZunGA::Event(events::FreeItem_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::FreeTipTip);
}

}  // namespace wordwheel
