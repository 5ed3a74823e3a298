/*
 * Closes the dialog after its sound; without a SceneManager only the sound call is made.
 */
#include "src/screens/bonuswords_scene.h"

#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {

void BonuswordsScene::Close() {
  AudioManager::PlaySound(1, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Bonuswords);
}

}  // namespace wordwheel
