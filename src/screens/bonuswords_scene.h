#pragma once
// BonuswordsScene: the bonus-word list (panel Bonuswords), a dialog opened from the prize box.
//
// Every bonus word the player has found, newest first (FoundBonusWords), in a recycling list, so
// a store of thousands of words makes only the cells that show; above it their count, and in the
// list's place a note while there is none. Each opening starts from the newest word. A tap on a
// word opens its meaning card over the list. Close() plays sound 1 and closes.
//
// OnLevelCreat, AddWord and ClearWords are the level panel's calls for levels that carry lists of
// their own bonus words; this game's levels carry none, so they leave the list as it is.
//
// The references are what an editor would set (src/scene/prize_box_layout.cpp): the list, a word
// cell template (an inactive button with a Text child), the count text and the note; each may
// be empty.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "src/core/game_data.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class BonuswordsScene : public DialogCtrl {
 public:
  static constexpr int kCloseSound = 1;

  engine::Handle<engine::RecyclingList> LSR_Words;
  engine::Handle<engine::GameObject> Pref_Word;
  engine::Handle<engine::Text> Text_Count;
  engine::Handle<engine::GameObject> EmptyNote;

  void OnLevelCreat(const GameData& level) { (void)level; }
  void ClearWords() {}
  void AddWord(std::string_view word) { (void)word; }

  void Close();
  // "You have found 12 bonus words"; empty for none.
  static std::string CountText(int count);

 protected:
  void on_enable() override;

 private:
  engine::GameObject& SpawnCell();
  void FillCell(engine::GameObject& cell, int index);
  void DespawnCell(engine::GameObject& cell);

  std::vector<engine::Handle<engine::GameObject>> spare_cells_;
};

}  // namespace wordwheel
