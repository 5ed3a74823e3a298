#include "src/daily/daily_scene.h"

#include <array>

#include "src/core/util/player_prefs.h"
#include "src/screens/level/game_scene.h"

namespace wordwheel {
namespace {

// Level id prefix of the first to fifth puzzle of a day.
constexpr std::array<std::string_view, 5> kPuzzlePrefixes = {"4_", "4_", "5_", "5_", "6_"};

}  // namespace

void DailyScene::BuildDailyGame() {
  const int index = DailyLv();
  if (index < 0 || index >= static_cast<int>(kPuzzlePrefixes.size())) return;
  const int number = PlayerPrefs::GetInt("DailyLv" + std::to_string(index + 1), 1);
  if (GameScene::instance)
    GameScene::instance->Build(std::string(kPuzzlePrefixes[static_cast<std::size_t>(index)]) +
                               std::to_string(number));
}

}  // namespace wordwheel
