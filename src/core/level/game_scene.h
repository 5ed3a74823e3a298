#pragma once
// PLACEHOLDER of the level panel. The board, wheel and judging come with the level panel's own
// work; until then this panel keeps the class-wide members other panels use (`instance`,
// `CurrentLevel`, `BuildLvid`, `Bo_Playing`) and Build only records the level it was asked for.
#include <string>
#include <string_view>

#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class GameScene : public SceneCtrl {
 public:
  static inline GameScene* instance = nullptr;
  static inline std::string BuildLvid;
  static inline bool Bo_Playing = false;
  // A hint found too few coins and opened the store: its close offers the free hint.
  static inline bool b_TipOpen = false;

  // "CurrentLevel", "1_1": the regular level played next or now.
  static std::string CurrentLevel();
  static void SetCurrentLevel(std::string_view lvid);

  void Build(std::string_view lvid);
  // The level panel closes at once, without a fade.
  void CloseScene() override;
};

}  // namespace wordwheel
