/*
 * Computes and stores coin gains, summing in a wider type so that the clamp sees the true total.
 */
#include "src/rewards/coin_payout.h"

#include <algorithm>
#include <limits>

#include "src/core/game_manager.h"

namespace wordwheel {

int GoldAfterGain(int gold, int amount) {
  // 2147483600 + 100 is 2147483700 here, then cut to 2147483647.
  const long long sum = static_cast<long long>(gold) + std::max(amount, 0);
  return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

void PayCoins(int amount) { GameManager::SetGold(GoldAfterGain(GameManager::Gold(), amount)); }

}  // namespace wordwheel
