/*
 * Chooses the id of the daily puzzle at the current index and has the level panel build it. When
 * DataManager has no record of that id, the numbers of the same group found in the daily table are
 * collected, one is drawn, and it is stored under the group's key before the build.
 */
#include "src/screens/level/daily_puzzle_build.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/core/daily_state.h"
#include "src/core/data_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/level/game_scene.h"
#include "src/services/analytics/log_system.h"

namespace wordwheel {
namespace {

// A fallback for a world without a random service (never the game's own scene).
engine::Random& FallbackDice() {
  // Static, so each draw goes on from the state the last one left.
  static engine::Random dice;
  return dice;
}

}  // namespace

void BuildDailyPuzzle() {
  const int index = DailyState::DailyLv();
  if (index < 0 || index >= DailyState::kPuzzlesPerDay || !GameScene::instance) return;
  engine::Random* random = GameScene::instance->world().find_service<engine::Random>();
  engine::Random& dice = random ? *random : FallbackDice();
  std::string id = DailyState::PuzzleId(index, dice);
  if (!DataManager::GetGameData(id)) {
    const std::string_view prefix = DailyState::PuzzlePrefix(index);
    std::vector<int> held;
    for (const GameData& record : DataManager::List_DailyGameData()) {
      // With position 0, rfind can match only at the start, which makes this a prefix test.
      if (record.LvID.rfind(prefix, 0) != 0) continue;
      int number = 0;
      std::from_chars(record.LvID.data() + prefix.size(), record.LvID.data() + record.LvID.size(), number);
      // No digits after the prefix leaves 0, which is dropped here. The upper bound is exclusive:
      // with a group size of 50, 49 is kept and 50 is not.
      if (number >= 1 && number < DailyState::GroupSize(index)) held.push_back(number);
    }
    std::string instead =
        held.empty() ? id
                     : std::string(prefix) +
                           std::to_string(
                               held[static_cast<std::size_t>(dice.range(0, static_cast<int>(held.size())))]);
    LogSystem::LogWarning("DailyScene missing puzzle = " + id + (held.empty() ? "" : ", playing " + instead));
    // With a prefix of three characters and the id "abc17", atoi starts at the "1" and stores 17.
    // This has to come before `instead` is moved from.
    if (!held.empty())
      PlayerPrefs::SetInt(DailyState::NumberKey(index), std::atoi(instead.c_str() + prefix.size()));
    id = std::move(instead);
  }
  GameScene::instance->Build(id);
}

}  // namespace wordwheel
