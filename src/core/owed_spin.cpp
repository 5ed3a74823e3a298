#include "src/core/owed_spin.h"

#include "src/core/util/player_prefs.h"

namespace wordwheel {

const OwedSpin& OwedSpin::Chapter() {
  static constexpr OwedSpin chapter("ChapterSpin");
  return chapter;
}

const OwedSpin& OwedSpin::DailyBonus() {
  static constexpr OwedSpin daily_bonus("DailyBonusSpin");
  return daily_bonus;
}

bool OwedSpin::IsOwed() const { return PlayerPrefs::HasKey(key_); }

void OwedSpin::Owe() const {
  // A prize already drawn stays owed as it is: a second gift before the first payout (a replay
  // cannot hand one out, but a damaged store might) must not throw it away.
  if (!IsOwed()) PlayerPrefs::SetInt(key_, 0);
}

std::optional<int> OwedSpin::DrawnPrize() const {
  if (!IsOwed()) return std::nullopt;
  // Two defaults tell a stored int from a value of another kind.
  const int prize = PlayerPrefs::GetInt(key_, -1);
  if (prize <= 0 || prize != PlayerPrefs::GetInt(key_, -2)) return std::nullopt;
  return prize;
}

void OwedSpin::RecordDraw(int prize) const {
  if (prize > 0) PlayerPrefs::SetInt(key_, prize);
}

void OwedSpin::Settle() const { PlayerPrefs::DeleteKey(key_); }

}  // namespace wordwheel
