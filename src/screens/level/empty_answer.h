#pragma once
// EmptyAnswer: one answer row of the board, a row of cells (Empty) left to right.
//
//   row.Set("meat", 4, /*reward=*/false);  // makes the cells, joins GameScene::List_EmptyAnswer
//   row.ShowTip();                           // a hint: the next hidden letter, never the last one
//   row.ShowAnswer();                        // the word was found: fills the row, checks for a win
//
// While it exists the row listens to GameScene::GameRecovery: it shrinks away over 0.5 s and is
// destroyed. Daily points of a found word: DailyScore(length).
//
// Every find and hint is recorded in LevelProgress as it happens.
//
// A tap on a found row opens the meaning card of its word (MeaningCardScene); a tap on a row still
// to find, during a swipe or once the level is won does nothing, so the card never gives an answer
// away.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class GameObject;
}

namespace wordwheel {

class Empty;

class EmptyAnswer : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr float kRecoverySec = 0.5f;

  // --- set by the layout (on the row template) --------------------------------------------------
  engine::Handle<engine::GameObject> Pref_Empty;

  // --- state ----------------------------------------------------------------------------------
  std::string Answer;
  bool Bo_Reward = false;
  std::vector<engine::Handle<Empty>> List_Empty;

  // Points of a found daily word of `length` letters: 15, 20, 25, 35, 55 for 2 to 6, else 0.
  static int DailyScore(int length);

  // `letters`: the number of letters of the level (daily rows are scaled by it).
  void Set(std::string_view answer, int letters, bool reward);
  void ShowTip();
  void ShowAnswer();
  // The board laid out again with what the player did before a quit (LevelProgress): the row as
  // found, its daily points counted, with no effect and no win check (the caller checks once); or
  // its first `letters` letters as hints showed them (never the last one).
  void ShowFound();
  void ShowHinted(int letters);

  // The row's word has been found (it has left GameScene::List_EmptyAnswer).
  bool IsFound() const { return found_; }

  void on_pointer_click(const engine::PointerEvent& event) override;

 protected:
  void on_destroy() override;

 private:
  void Recovery();

  bool found_ = false;
  engine::Subscription recovery_;
};

}  // namespace wordwheel
