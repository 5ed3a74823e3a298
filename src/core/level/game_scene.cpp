/*
 * Keeps the current level id in the stored preferences, notes the id a build asks for, and closes
 * by deactivating its own game object.
 */
#include "src/core/level/game_scene.h"

#include "engine/core/game_object.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {

std::string GameScene::CurrentLevel() { return PlayerPrefs::GetString("CurrentLevel", "1_1"); }

void GameScene::SetCurrentLevel(std::string_view lvid) { PlayerPrefs::SetString("CurrentLevel", lvid); }

void GameScene::Build(std::string_view lvid) { BuildLvid = std::string(lvid); }

void GameScene::CloseScene() { game_object().set_active(false); }

}  // namespace wordwheel
