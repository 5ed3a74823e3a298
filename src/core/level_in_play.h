#pragma once
// LevelInPlay: which level is being played, as the whole game sees it. The level panel sets it
// (GameScene derives from it, so GameScene::BuildLvid and GameScene::CurrentLevel() read as the
// same names); the reports, the level clear and the home screen read it without knowing the panel.
#include <string>
#include <string_view>

namespace wordwheel {

class LevelInPlay {
 public:
  // The id of the level being played, regular or daily; set by every build, found or not.
  static inline std::string BuildLvid;

  // "CurrentLevel", "1_1": the regular level played next or now.
  static std::string CurrentLevel();
  static void SetCurrentLevel(std::string_view lvid);
};

}  // namespace wordwheel
