#pragma once
// SettingsSideBySide: the settings dialog on a wide screen (a phone on its side), its rows in two
// columns on a board twice as wide and half as tall: the sliders and switches on the left, the text
// size and the buttons on the right, so that the dialog can be drawn large enough for a finger in
// the screen's height. Upright again, every row is back where the layout put it.
//
// Each of the board's objects moves by its own shift on a wide screen and back by it upright, so a
// place the dialog sets while it is open (the bar under the chosen text size) moves with its row.
//
//   auto& wide = panel.add_component<SettingsSideBySide>();
//   wide.Set(board, {10.8f, 5.05f}, {{title, {0, -1.9f}}, {music_row, {-2.7f, -1.9f}}, ...});
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wordwheel::scene {

class SettingsSideBySide : public engine::Component {
 public:
  struct Shift {
    engine::GameObject* object;
    engine::Vec2 by;  // in the board's units, from its upright place to its wide one
  };
  void Set(engine::GameObject& board, engine::Vec2 wide_size, const std::vector<Shift>& shifts);

 protected:
  void on_enable() override;
  void late_update() override;

 private:
  void Follow();

  engine::Handle<engine::GameObject> board_;
  engine::Vec2 upright_size_{};
  engine::Vec2 wide_size_{};
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Vec2>> shifts_;
  bool wide_ = false;
};

}  // namespace wordwheel::scene
