#pragma once
// BoardRules: the numbers a build lays a level out by, apart from any scene object so that they can
// be checked and timed on their own.
//
//   std::array<int, 3> rows = BoardRules::ColumnSplit(17);   // {6, 6, 5}
//   float s = BoardRules::FirstScale(rows[0]);                // 0.46
//   float r = BoardRules::WheelRadius(7);                     // 1.8 units
//   float t = BoardRules::LetterTouchRadius(7);               // 0.58 units
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wordwheel {

struct BoardRules {
  // Rows per column, in file order: one column under 5 answers, two under 17, else three.
  static std::array<int, 3> ColumnSplit(int answers);
  // The board's first scale by the rows of its first column; 0 past 12 rows (the board stays
  // invisible).
  static float FirstScale(int first_column_rows);
  // Distance of the wheel letters from the wheel's centre, in world units.
  static float WheelRadius(int letters);
  // Where wheel letter `index` of `letters` stands from the centre: letter 0 on top, the others
  // counter-clockwise.
  static engine::Vec3 WheelOffset(int index, int letters);
  // The radius, in the same units, of the circle about a wheel letter's centre that takes its
  // touches. Sized from the wheel's geometry: a straight slide from one letter's centre to
  // another's keeps clear of every third letter's circle, with room to spare for a finger that
  // strays off the line, and neighbouring circles never meet; within that it reaches a little past
  // the letter's picture, so a press near the letter still takes it.
  static float LetterTouchRadius(int letters);
  // The share Lerp takes for the daily rows of a level of `letters` letters, clamped to [0, 1].
  static float DailyLerpT(int letters);
  // The level number after "_" of a level id, or nullopt.
  static std::optional<int> LevelNumber(std::string_view lvid);
  // The number the player sees for a regular level c_l: (c - 1) * 5 + l; 0 for a malformed id.
  static int ShownNumber(std::string_view lvid);
  // The reward word's row among `answers`: the first whose length is `letters`; nullopt if none.
  static std::optional<std::size_t> RewardIndex(const std::vector<std::string>& answers, int letters);
};

}  // namespace wordwheel
