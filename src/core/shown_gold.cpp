/*
 * Keeps the coins held back as a list and subtracts them from the stored balance on every read, so
 * no total is cached. Writers raise Changed after the list is updated, and only if it did change,
 * so a listener calling Value() gets the new number.
 */
#include "src/core/shown_gold.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "src/core/game_manager.h"

namespace wordwheel {
namespace {

struct HeldCoins {
  ShownGold::HoldId id;
  int coins;
};

std::vector<HeldCoins>& Holds() {
  static std::vector<HeldCoins> holds;
  return holds;
}

ShownGold::HoldId next_id = 0;

}  // namespace

int ShownGold::Value() {
  long long shown = GameManager::Gold();
  for (const HeldCoins& h : Holds()) shown -= h.coins;
  // Held amounts are never negative, so subtracting them can only overrun the low end.
  return static_cast<int>(std::max<long long>(shown, std::numeric_limits<int>::min()));
}

ShownGold::HoldId ShownGold::Hold(int coins) {
  if (coins <= 0) return 0;
  // After the largest id, numbering restarts at 1, since 0 means no hold.
  next_id = next_id == std::numeric_limits<HoldId>::max() ? 1 : next_id + 1;
  Holds().push_back({next_id, coins});
  Changed.raise();
  return next_id;
}

void ShownGold::SetHeld(HoldId id, int coins) {
  auto& holds = Holds();
  auto it = std::find_if(holds.begin(), holds.end(), [id](const HeldCoins& h) { return h.id == id; });
  if (it == holds.end()) return;
  coins = std::max(coins, 0);
  if (it->coins == coins) return;
  it->coins = coins;
  Changed.raise();
}

void ShownGold::Release(HoldId id) {
  auto& holds = Holds();
  auto it = std::find_if(holds.begin(), holds.end(), [id](const HeldCoins& h) { return h.id == id; });
  if (it == holds.end()) return;
  holds.erase(it);
  Changed.raise();
}

}  // namespace wordwheel
