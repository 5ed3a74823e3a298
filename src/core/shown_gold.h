#pragma once
// ShownGold: the number every coin counter on screen shows — the top bar's balance, a panel's, and
// the coin flight's own counter. It is the stored balance (GameManager::Gold) less the coins of
// payouts whose flight has not counted them in yet. So during a payout every counter shows the same
// number in every frame and they count up together, where the labels would otherwise jump to the
// new balance at once while the flight still counts from the old one.
//
// A coin flight holds its coins back when it starts (Hold, before or after the coins are paid, in
// the same frame), lowers its hold as its counter runs (SetHeld) and ends it when its count is done
// or it is gone (Release). Every change raises Changed; a counter redraws with Value() on Changed and
// on GameManager::CheckDataEvent. With no hold, Value() is the stored balance. Ids of ended holds are
// ignored; 0 is never an id.
//
//   const ShownGold::HoldId id = ShownGold::Hold(59);  // then PayCoins(59): still the old balance
//   ShownGold::SetHeld(id, 29);                         // 30 of the 59 counted in
//   ShownGold::Release(id);                             // the new balance
#include "engine/core/event.h"

namespace wordwheel {

class ShownGold {
 public:
  using HoldId = int;

  static int Value();
  // Coins above 0 are held back; anything else makes no hold and gives 0.
  static HoldId Hold(int coins);
  static void SetHeld(HoldId id, int coins);
  static void Release(HoldId id);

  static inline engine::Event<> Changed;
};

}  // namespace wordwheel
