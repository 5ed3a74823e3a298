/*
 * Keeps the regular level's id in PlayerPrefs; with no store bound, CurrentLevel gives "1_1".
 */
#include "src/core/level_in_play.h"

#include "src/core/util/player_prefs.h"

namespace wordwheel {

std::string LevelInPlay::CurrentLevel() { return PlayerPrefs::GetString("CurrentLevel", "1_1"); }

void LevelInPlay::SetCurrentLevel(std::string_view lvid) { PlayerPrefs::SetString("CurrentLevel", lvid); }

}  // namespace wordwheel
