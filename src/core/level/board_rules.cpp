#include "src/core/level/board_rules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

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

namespace {

// Distance from point p to the segment a-b.
float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a;
  const float length_sq = ab.x * ab.x + ab.y * ab.y;
  float t = length_sq > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length_sq : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).length();
}

// The largest touch radius: a little more than half a letter picture (1.1 units wide).
constexpr float kMaxTouchRadius = 0.7f;
// The share of the clearance a touch area may take; the rest is room for a finger off the line.
constexpr float kClearanceShare = 0.85f;

}  // namespace

float BoardRules::LetterTouchRadius(int letters) {
  if (letters <= 1) return kMaxTouchRadius;
  // The nearest any straight slide between two letter centres passes to a third letter's centre,
  // and half the nearest two centres' spacing. A few letters: every pair is tried.
  float clearance = kMaxTouchRadius / kClearanceShare;
  std::vector<engine::Vec2> centres;
  for (int i = 0; i < letters; ++i) centres.push_back(WheelOffset(i, letters).xy());
  for (std::size_t a = 0; a < centres.size(); ++a)
    for (std::size_t b = a + 1; b < centres.size(); ++b) {
      clearance = std::min(clearance, (centres[a] - centres[b]).length() / 2);
      for (std::size_t c = 0; c < centres.size(); ++c)
        if (c != a && c != b) clearance = std::min(clearance, DistanceToSegment(centres[c], centres[a], centres[b]));
    }
  return std::min(kMaxTouchRadius, kClearanceShare * clearance);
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
