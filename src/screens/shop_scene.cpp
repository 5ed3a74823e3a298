#include "src/screens/shop_scene.h"

#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/rewards/free_tip_tip_scene.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"

namespace wordwheel {

void ShopScene::OpenScene() {
  ShowGold();
  DialogCtrl::OpenScene();
}

void ShopScene::CloseScene() {
  DialogCtrl::CloseScene();
  if (!GameScene::b_TipOpen) return;
  GameScene::b_TipOpen = false;
  const int views = PlayerPrefs::GetInt("freeitem_videocount", 0);
  if (views < RewardVideoAbt::Get("freeitem_video").maxTimes && SceneManager::instance) {
    FreeTipTipScene::isReorder = false;
    SceneManager::instance->OpenScene(SceneName::FreeTipTip);
  }
}

void ShopScene::Close() {
  ZunGA::Event("Shop_Close");
  AudioManager::PlaySound(1, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Shop);
}

void ShopScene::on_enable() {
  gold_changed_ = GameManager::CheckDataEvent.subscribe([this](DataType) { ShowGold(); });
  ShowGold();
}

void ShopScene::on_disable() { gold_changed_.reset(); }

void ShopScene::ShowGold() {
  if (auto* text = Text_Gold.get()) text->set_text(std::to_string(GameManager::Gold()));
}

}  // namespace wordwheel
