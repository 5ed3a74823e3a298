#pragma once
// Coin payouts of the reward panels. A prize is added to the stored balance without ever wrapping
// past the largest int and without ever taking coins: a negative amount adds nothing.
//
//   RE->ShowAnim(amount);
//   PayCoins(amount);          // GameManager::SetGold(GoldAfterGain(Gold(), amount))
namespace wordwheel {

// The balance after adding `amount` coins to `gold`: clamped at the largest int, never below
// `gold` (a negative amount pays nothing).
int GoldAfterGain(int gold, int amount);

// Adds `amount` to GameManager's balance by GoldAfterGain; the balance is stored at once.
void PayCoins(int amount);

}  // namespace wordwheel
