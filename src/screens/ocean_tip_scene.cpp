/*
 * Closes the review prompt on either answer; Go also stores the mark that the pause menu's delayed
 * prompt checks, and does so before asking for the review page.
 */
#include "src/screens/ocean_tip_scene.h"

#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/bridge/zun_app.h"

namespace wordwheel {

void OceanTipScene::Go() {
  AudioManager::PlaySound(5);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::OceanTip);
  PlayerPrefs::SetInt(kOceanTipKey, 1);
  ZunAPP::ReviewApp();
}

void OceanTipScene::Close() {
  AudioManager::PlaySound(1);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::OceanTip);
}

}  // namespace wordwheel
