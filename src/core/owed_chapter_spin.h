#pragma once
// OwedChapterSpin: the chapter reward's lucky spin, from the moment the game owes it until its
// prize is in the balance, kept in the store so that a quit or a kill at any point in between
// neither loses it nor pays it twice.
//
// One stored key, "ChapterSpin" (int): absent when nothing is owed; 0 while a spin is owed and not
// drawn yet; the prize (above 0) once it is drawn and not yet paid. The three writes go with what
// makes them necessary, in the same frame and so in the same commit of the store:
//
//   OwedChapterSpin::Owe();              // with the chapter progress / "DailyReward" that hands it out
//   OwedChapterSpin::RecordDraw(57);     // as the reels start: a new opening rolls onto 57 again
//   PayCoins(57); OwedChapterSpin::Settle();   // the payout and the end of the debt, one commit
//
// At the next start the home screen opens the spin again while IsOwed(); DrawnPrize() then gives
// the prize already drawn, so no second draw can change it. A stored value that is no int, or below
// 0, reads as a spin owed and not drawn: the player keeps the spin, never a made-up prize.
#include <optional>

namespace wordwheel {

class OwedChapterSpin {
 public:
  static bool IsOwed();
  static void Owe();
  // The prize drawn for the owed spin; nullopt while none was drawn (or nothing is owed).
  static std::optional<int> DrawnPrize();
  static void RecordDraw(int prize);
  static void Settle();
};

}  // namespace wordwheel
