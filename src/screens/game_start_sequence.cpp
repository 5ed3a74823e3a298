/*
 * Brings the game from a loaded scene to the home screen: awake prepares the pools, then start
 * links the level panel, writes the first run's keys if needed and calls GameStart. The keys come
 * before GameStart because the home screen reads stored values when it opens.
 */
#include "src/screens/game_start_sequence.h"

#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "src/core/game_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/chapter_scene.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/pools/pool_manager_utils.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"

namespace wordwheel {

void GameStartSequence::awake() { PoolManagerUtils::Init(world()); }

void GameStartSequence::start() {
  if (SceneManager* scenes = SceneManager::instance)
    GameScene::instance = scenes->PanelAs<GameScene>(SceneName::Game);
  if (!PlayerPrefs::HasKey("First")) {
    if (GameManager* game = GameManager::instance) game->FirstEnter();
  }
  GameStart();
  engine::start_routine(*this, SendStartReport());
}

engine::Routine GameStartSequence::SendStartReport() {
  co_await engine::wait(kStartReportDelaySec);
  ZunGA::T0F();
}

void GameStartSequence::GameStart() {
  SceneManager* scenes = SceneManager::instance;
  // Leaving here does not stop the start report, which start() schedules separately.
  if (!scenes) return;
  ChapterScene::instance = scenes->PanelAs<ChapterScene>(SceneName::Chapter);
  scenes->OpenScene(SceneName::Home);
}

}  // namespace wordwheel
