#pragma once
// Level ids: "chapter_level", two decimal numbers around the first '_' ("12_3"). Regular levels and
// daily puzzles ("5_120", the group before the bar) share the form.
//
//   if (std::optional<LevelId> id = ParseLevelId(GameScene::CurrentLevel())) next = id->level + 1;
#include <optional>
#include <string_view>

namespace wordwheel {

struct LevelId {
  int chapter = 0;
  int level = 0;

  // The number a player sees for a regular level: (chapter − 1) × 5 + level. In 64 bits, so a
  // damaged stored id cannot overflow.
  long long ShownNumber() const { return 5 * (static_cast<long long>(chapter) - 1) + level; }
};

// Both numbers, or nothing for anything else ("1_", "_2", "1_2a", "12").
std::optional<LevelId> ParseLevelId(std::string_view id);

}  // namespace wordwheel
