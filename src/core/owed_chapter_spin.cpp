#include "src/core/owed_chapter_spin.h"

#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

constexpr const char* kSpinKey = "ChapterSpin";

}  // namespace

bool OwedChapterSpin::IsOwed() { return PlayerPrefs::HasKey(kSpinKey); }

void OwedChapterSpin::Owe() {
  // A prize already drawn stays owed as it is: a second gift before the first payout (a replay
  // cannot hand one out, but a damaged store might) must not throw it away.
  if (!IsOwed()) PlayerPrefs::SetInt(kSpinKey, 0);
}

std::optional<int> OwedChapterSpin::DrawnPrize() {
  if (!IsOwed()) return std::nullopt;
  // Two defaults tell a stored int from a value of another kind.
  const int prize = PlayerPrefs::GetInt(kSpinKey, -1);
  if (prize <= 0 || prize != PlayerPrefs::GetInt(kSpinKey, -2)) return std::nullopt;
  return prize;
}

void OwedChapterSpin::RecordDraw(int prize) {
  if (prize > 0) PlayerPrefs::SetInt(kSpinKey, prize);
}

void OwedChapterSpin::Settle() { PlayerPrefs::DeleteKey(kSpinKey); }

}  // namespace wordwheel
