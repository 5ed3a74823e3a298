/*
 * Turns a child count into a column count, then gives child i the cell at column i % columns and
 * row i / columns. The column count comes from the constraint or, when flexible, from the group's
 * current width, so the result holds only for that width. Measuring uses the same constraint but
 * moves nothing.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of 0 or less gives 0
// instead of dividing by zero.
int ceil_div(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::column_count(int child_count) const {
  switch (constraint_) {
    case GridConstraint::FixedColumnCount: return constraint_count_;
    case GridConstraint::FixedRowCount: return std::max(1, ceil_div(child_count, constraint_count_));
    case GridConstraint::Flexible: break;
  }
  const float width = own_size(0) - padding_along(0);
  // n cells take n steps less one gap, so one gap is added back before dividing: width 3.2, cell 1
  // and gap 0.1 give 3.3 / 1.1 = 3 columns.
  const float step = cell_size_.x + spacing_.x;
  // Negative spacing can cancel the cell size; all children then go in one row.
  if (step <= 0) return std::max(1, child_count);
  // The small allowance keeps a width that fits n cells exactly from losing one to rounding.
  return std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step)));
}

Vec2 GridLayoutGroup::preferred_size() const {
  const int n = static_cast<int>(layout_children().size());
  int columns = 1;
  int rows = 1;
  switch (constraint_) {
    case GridConstraint::FixedColumnCount:
      columns = constraint_count_;
      rows = ceil_div(n, columns);
      break;
    case GridConstraint::FixedRowCount:
      rows = constraint_count_;
      columns = ceil_div(n, rows);
      break;
    case GridConstraint::Flexible:
      columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
      // Rows follow the current width, not the square-ish wish: 10 children ask for 4 columns of
      // width, but where 5 fit the height is 2 rows.
      rows = ceil_div(n, column_count(n));
      break;
  }
  auto extent = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.0f; };
  return {padding_along(0) + extent(columns, cell_size_.x, spacing_.x),
          padding_along(1) + extent(rows, cell_size_.y, spacing_.y)};
}

void GridLayoutGroup::place_children(const std::vector<GameObject*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int columns = column_count(n);
  // Two children in a five-column grid are aligned as a block two cells wide, not five.
  const int used_columns = std::clamp(columns, 1, n);
  const int used_rows = ceil_div(n, columns);
  const Vec2 required{used_columns * cell_size_.x + (used_columns - 1) * spacing_.x,
                      used_rows * cell_size_.y + (used_rows - 1) * spacing_.y};
  const Vec2 start{start_offset(0, required.x), start_offset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    set_child_along_axis(*children[static_cast<std::size_t>(i)], 0,
                         start.x + column * (cell_size_.x + spacing_.x), cell_size_.x);
    set_child_along_axis(*children[static_cast<std::size_t>(i)], 1,
                         start.y + row * (cell_size_.y + spacing_.y), cell_size_.y);
  }
}

}  // namespace engine
