#include "src/core/level/board_rules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "src/core/level_id.h"

namespace wordwheel {

std::array<int, 3> BoardRules::ColumnSplit(int answers) {
  if (answers < 5) return {std::max(answers, 0), 0, 0};
  if (answers < 17) {
    const int rows = (answers + 1) / 2;
    return {rows, answers - rows, 0};
  }
  const int rows = (answers + 2) / 3;
  return {rows, rows, answers - 2 * rows};
}

float BoardRules::FirstScale(int first_column_rows) {
  static constexpr std::array<float, 13> kScales = {0.9f,  0.9f,  0.9f,  0.9f,  0.7f,  0.55f, 0.46f,
                                                    0.39f, 0.35f, 0.31f, 0.28f, 0.25f, 0.23f};
  if (first_column_rows < 0 || first_column_rows >= static_cast<int>(kScales.size())) return 0;
  return kScales[static_cast<std::size_t>(first_column_rows)];
}

float BoardRules::WheelRadius(int letters) {
  return engine::lerp(1.5f, 1.8f, std::clamp((letters - 3) * 0.25f, 0.0f, 1.0f));
}

engine::Vec3 BoardRules::WheelOffset(int index, int letters) {
  if (letters <= 0) return {};
  const float step = 2 * engine::kPi / static_cast<float>(letters);
  const float angle = step * static_cast<float>(index) + engine::kPi / 2;
  const float r = WheelRadius(letters);
  return {std::cos(angle) * r, std::sin(angle) * r, 0};
}

float BoardRules::DailyLerpT(int letters) { return std::clamp((letters - 2) * 0.25f, 0.0f, 1.0f); }

std::optional<int> BoardRules::LevelNumber(std::string_view lvid) {
  const std::optional<LevelId> id = ParseLevelId(lvid);
  if (!id) return std::nullopt;
  return id->level;
}

int BoardRules::ShownNumber(std::string_view lvid) {
  const std::optional<LevelId> id = ParseLevelId(lvid);
  if (!id) return 0;
  return static_cast<int>(std::clamp<long long>(id->ShownNumber(), INT_MIN, INT_MAX));
}

std::optional<std::size_t> BoardRules::RewardIndex(const std::vector<std::string>& answers, int letters) {
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (static_cast<int>(answers[i].size()) == letters) return i;
  return std::nullopt;
}

}  // namespace wordwheel
