#pragma once
// LevelInPlay: which level is being played, as the whole game sees it. The level panel sets it
// (GameScene derives from it, so GameScene::BuildLvid and GameScene::CurrentLevel() read as the
// same names); the reports, the level clear and the home screen read it without knowing the panel.
#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

class LevelInPlay {
 public:
  // The id of the level being played, regular or daily; set by every build, found or not.
  static inline std::string BuildLvid;
  // What the player did in that level, for the level clear's recap; every build starts both
  // afresh. The bonus words new to this player, in the order found, and the coins its reward word
  // paid (counted when a coin leaves its cell, so those still flying count too).
  static inline std::vector<std::string> BonusWordsFound;
  static inline int CoinsEarned = 0;

  // "CurrentLevel", "1_1": the regular level played next or now.
  static std::string CurrentLevel();
  static void SetCurrentLevel(std::string_view lvid);
};

}  // namespace wordwheel
