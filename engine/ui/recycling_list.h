#pragma once
// RecyclingList: a scroll list of many items in which only the cells that can be seen exist.
//
// It sits on the object of a ScrollRect (or is given one) and lays items out in rows of a fixed
// height from the top of the scroll view's content: item i is in row i / columns, column
// i % columns. It sets the content's height to hold every row. Cells come and go through the
// callbacks, so a pool can hand them out and take them back:
//
//   spawn(index) -> GameObject&   a cell for item `index` (from a pool or a template copy)
//   fill(cell, index)             show item `index` in the cell (may reparent and reset it)
//   despawn(cell, index)          the cell left the list; give it back
//   scrolled(first, last)         optional: the range of live items changed (last is exclusive)
//
// After fill the list makes the cell a child of the content (when fill did not) and places it: top
// of the cell at its row, the row of columns centred on the content. Cell sizes are left alone; the
// places are the list's: it puts every live cell back in its place each time it checks.
//
// Which cells live: the rows that overlap the viewport, plus `margin_rows` rows above and below,
// within 0..total_count. The list checks in every late_update (after scrolling, drags, tweens) and
// at once when the count, the callbacks or the geometry change, and in refill.
//
// refill(offset) despawns every cell, scrolls so row(offset) is at the top of the viewport (as far
// as the content allows) and fills the cells from there. clear_cells() despawns every cell.
// A disabled list keeps its cells and stops following the scroll; enabling it fills at once.
//
// Growing cells (one column only, set_cells_may_grow): a live cell taller than cell_height (an
// entry unfolded in place) makes its row that tall; the rows below move down and the content
// grows. The list measures its live cells each time it checks, so a cell that grows over several
// frames pushes its neighbours along; a despawned cell's row is cell_height again.
//
// Callbacks run synchronously; a callback must not destroy the list. spawn must return an object
// of the list's world.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class GameObject;
class ScrollRect;

struct RecyclingListCallbacks {
  std::function<GameObject&(int index)> spawn{};
  std::function<void(GameObject& cell, int index)> fill{};
  std::function<void(GameObject& cell, int index)> despawn{};
  std::function<void(int first, int last)> scrolled{};
};

class RecyclingList : public Component {
 public:
  // Keeps the cells it has; new ones use the new callbacks.
  void set_callbacks(RecyclingListCallbacks callbacks);
  int total_count() const { return total_count_; }
  // Negative counts read as 0. Cells past the new count are despawned.
  void set_total_count(int count);

  // Geometry in the content's local units.
  float cell_height() const { return cell_height_; }
  void set_cell_height(float h);
  float cell_width() const { return cell_width_; }
  // Only matters with more than one column (the width of a column's slot).
  void set_cell_width(float w);
  float spacing() const { return spacing_; }  // between rows
  void set_spacing(float s);
  float column_spacing() const { return column_spacing_; }
  void set_column_spacing(float s);
  int columns() const { return columns_; }
  void set_columns(int n);  // at least 1
  float padding_top() const { return padding_top_; }
  float padding_bottom() const { return padding_bottom_; }
  void set_padding(float top, float bottom);
  bool cells_may_grow() const { return cells_may_grow_; }
  void set_cells_may_grow(bool on);
  int margin_rows() const { return margin_rows_; }
  void set_margin_rows(int rows);  // at least 0

  // The scroll view; the one on the list's own object when none was set.
  ScrollRect* scroll_rect() const;
  void set_scroll_rect(ScrollRect* scroll_rect);

  void refill(int item_offset = 0);
  void clear_cells();
  // Fills every live cell again with its own index (the items' data changed).
  void refresh_cells();
  // Brings the live cells in line with the scroll position now.
  void update_cells();

  // Live items: [first_index, last_index). Empty when first == last.
  int first_index() const { return first_; }
  int last_index() const { return first_ + static_cast<int>(cells_.size()); }
  int cell_count() const { return static_cast<int>(cells_.size()); }
  // The cell showing item `index`, or null when that item has no cell now.
  GameObject* cell_for(int index) const;

  // Distance from the content's top to the top of row `row`.
  float row_top(int row) const;
  int row_count() const { return columns_ > 0 ? (total_count_ + columns_ - 1) / columns_ : 0; }
  float content_height() const;

 protected:
  void on_enable() override { update_cells(); }
  void late_update() override { update_cells(); }

 private:
  struct Range {
    int first = 0, last = 0;
  };
  Range wanted_range(float scroll_from_top, float view_height) const;
  void resize_content();
  float scroll_from_top(const ScrollRect& scroll) const;
  void scroll_to_row(ScrollRect& scroll, int row);
  void apply_range(Range range);
  void despawn_all();
  GameObject* spawn_cell(int index);
  void place(GameObject& cell, int index) const;
  // The row whose slot (with the spacing below it) holds `offset` from the content's top.
  float row_at(float offset) const;
  // Re-measures the live cells; returns whether a row's height changed.
  bool measure_grown_rows();

  RecyclingListCallbacks callbacks_;
  Handle<ScrollRect> scroll_rect_;
  int total_count_ = 0;
  float cell_height_ = 1;
  float cell_width_ = 1;
  float spacing_ = 0;
  float column_spacing_ = 0;
  int columns_ = 1;
  float padding_top_ = 0;
  float padding_bottom_ = 0;
  int margin_rows_ = 1;
  int first_ = 0;
  std::vector<Handle<GameObject>> cells_;  // items first_ .. first_ + size, in order
  bool applying_ = false;
  bool cells_may_grow_ = false;
  std::map<int, float> grown_;  // row -> height above cell_height, for rows of live tall cells
};

}  // namespace engine
