#include "src/core/owed_chapter_spin.h"

#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

constexpr const char* kKey = "ChapterSpin";

}  // namespace

bool OwedChapterSpin::IsOwed() { return PlayerPrefs::HasKey(kKey); }

void OwedChapterSpin::Owe() {
  // A prize already drawn stays owed as it is: a second gift before the first payout (a replay
  // cannot hand one out, but a damaged store might) must not throw it away.
  if (!IsOwed()) PlayerPrefs::SetInt(kKey, 0);
}

std::optional<int> OwedChapterSpin::DrawnPrize() {
  if (!IsOwed()) return std::nullopt;
  // Two defaults tell a stored int from a value of another kind.
  const int prize = PlayerPrefs::GetInt(kKey, -1);
  if (prize <= 0 || prize != PlayerPrefs::GetInt(kKey, -2)) return std::nullopt;
  return prize;
}

void OwedChapterSpin::RecordDraw(int prize) {
  if (prize > 0) PlayerPrefs::SetInt(kKey, prize);
}

void OwedChapterSpin::Settle() { PlayerPrefs::DeleteKey(kKey); }

}  // namespace wordwheel
