#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row from the top left, `spacing`
// apart, inside the padding. Every child is sized to the cell.
//
// Columns: with FixedColumnCount, constraint_count columns; with FixedRowCount, as many columns as
// constraint_count rows need; Flexible fits as many as the width takes (at least one). The block
// of used cells sits by the child alignment.
//
// preferred_size(): padding plus the cells and spacing of the columns and rows the constraint
// gives (Flexible prefers a square-ish grid: ⌈√n⌉ columns).
//
//   auto& grid = obj.add_component<GridLayoutGroup>();
//   grid.set_cell_size({1, 1});
//   grid.set_constraint(GridConstraint::FixedColumnCount, 3);
#include "engine/ui/layout_group.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cell_size() const { return cell_size_; }
  void set_cell_size(Vec2 size) {
    cell_size_ = size;
    mark_dirty();
  }
  Vec2 spacing() const { return spacing_; }
  void set_spacing(Vec2 spacing) {
    spacing_ = spacing;
    mark_dirty();
  }
  GridConstraint constraint() const { return constraint_; }
  int constraint_count() const { return constraint_count_; }
  // count is at least 1.
  void set_constraint(GridConstraint constraint, int count = 1) {
    constraint_ = constraint;
    constraint_count_ = count < 1 ? 1 : count;
    mark_dirty();
  }
  void set_constraint_count(int count) { set_constraint(constraint_, count); }

  // Columns the children are placed in for `child_count` children at the current width.
  int column_count(int child_count) const;

  Vec2 preferred_size() const override;

 protected:
  void place_children(const std::vector<GameObject*>& children) override;

 private:
  Vec2 cell_size_{1, 1};
  Vec2 spacing_{0, 0};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraint_count_ = 2;
};

}  // namespace engine
