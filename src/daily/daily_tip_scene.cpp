/*
 * Answers the dialog's two buttons. Both close the panel through the scene manager; Go then leaves
 * the move itself to the pause menu.
 */
#include "src/daily/daily_tip_scene.h"

#include "src/screens/audio/audio_manager.h"
#include "src/screens/menu_scene.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

constexpr int kCloseSound = 1;
constexpr int kGoSound = 5;

}  // namespace

void DailyTipScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::DailyTip);
}

void DailyTipScene::Go() {
  AudioManager::PlaySound(kGoSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::DailyTip);
  MenuScene* menu = ms.get();
  // The panel lookup is only the fallback for an empty handle; with neither, Go ends after
  // closing.
  if (!menu && SceneManager::instance) menu = SceneManager::instance->PanelAs<MenuScene>(SceneName::Menu);
  if (menu) menu->ChangeToDaily();
}

}  // namespace wordwheel
