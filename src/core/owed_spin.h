#pragma once
// OwedSpin: a lucky spin the game has handed out (the chapter reward, the home screen's daily
// bonus), from the moment the game owes it until its prize is in the balance, kept in the store so
// that a quit or a kill at any point in between neither loses it nor pays it twice.
//
// One stored int per kind of spin ("ChapterSpin", "DailyBonusSpin"): absent when nothing is owed; 0
// while a spin is owed and not drawn yet; the prize (above 0) once it is drawn and not yet paid. The
// three writes go with what makes them necessary, in the same frame and so in the same commit:
//
//   OwedSpin::Chapter().Owe();            // with the chapter progress / "DailyReward" that hands it out
//   OwedSpin::Chapter().RecordDraw(57);   // as the reels start: a new opening rolls onto 57 again
//   PayCoins(57); OwedSpin::Chapter().Settle();   // the payout and the end of the debt, one commit
//
// The daily bonus is owed with the gift box's next opening time ("efftime"), which is what makes
// it unrepeatable. At the next start the home screen opens the spin again while one is owed (the
// chapter's first); DrawnPrize() then gives the prize already drawn, so no second draw can change
// it. A stored value that is no int, or below 0, reads as a spin owed and not drawn: the player
// keeps the spin, never a made-up prize.
#include <optional>

namespace wordwheel {

class OwedSpin {
 public:
  static const OwedSpin& Chapter();
  static const OwedSpin& DailyBonus();

  bool IsOwed() const;
  void Owe() const;
  // The prize drawn for the owed spin; nullopt while none was drawn (or nothing is owed).
  std::optional<int> DrawnPrize() const;
  void RecordDraw(int prize) const;
  void Settle() const;

 private:
  explicit constexpr OwedSpin(const char* key) : key_(key) {}
  const char* key_;
};

}  // namespace wordwheel
