#pragma once
// BonuswordsScene: the bonus-word list (panel Bonuswords), a dialog opened from the prize box.
//
// Levels with bonus-word lists would fill it: the level panel calls OnLevelCreat when a level is
// built, AddWord when a word is found and ClearWords when the level ends. This game's levels carry
// no such lists, so the three leave the list as it is and the dialog shows its empty list with the
// note the layout gives it. Close() plays sound 1 and closes.
#include <string_view>

#include "src/core/game_data.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class BonuswordsScene : public DialogCtrl {
 public:
  void OnLevelCreat(const GameData& level) { (void)level; }
  void ClearWords() {}
  void AddWord(std::string_view word) { (void)word; }

  void Close();
};

}  // namespace wordwheel
