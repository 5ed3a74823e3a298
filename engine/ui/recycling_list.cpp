/*
 * Keeps a window of live cells in step with a scroll position. Setters, on_enable and late_update
 * funnel into update_cells(), which sizes the content, clamps the scroll, asks wanted_range()
 * which items to show and lets apply_range() keep, despawn and spawn cells to match. cells_ and
 * first_ together describe the window: cells_[i] shows item first_ + i. applying_ is set while
 * spawn, fill and despawn run, so an update_cells() call from inside them returns at once and
 * cannot rebuild the window midway.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// Keeps a row that ends exactly at the viewport's edge from counting as visible through rounding.
constexpr float kRowSlack = 1e-4f;

}  // namespace

void RecyclingList::set_callbacks(RecyclingListCallbacks callbacks) {
  callbacks_ = std::move(callbacks);
  update_cells();
}

void RecyclingList::set_total_count(int count) {
  total_count_ = std::max(0, count);
  update_cells();
}

void RecyclingList::set_cell_height(float h) {
  cell_height_ = std::max(0.0f, h);
  update_cells();
}
void RecyclingList::set_cell_width(float w) {
  cell_width_ = std::max(0.0f, w);
  update_cells();
}
void RecyclingList::set_spacing(float s) {
  spacing_ = s;
  update_cells();
}
void RecyclingList::set_column_spacing(float s) {
  column_spacing_ = s;
  update_cells();
}
void RecyclingList::set_columns(int n) {
  columns_ = std::max(1, n);
  update_cells();
}
void RecyclingList::set_padding(float top, float bottom) {
  padding_top_ = top;
  padding_bottom_ = bottom;
  update_cells();
}
void RecyclingList::set_cells_may_grow(bool on) {
  cells_may_grow_ = on;
  if (!on) grown_.clear();
  update_cells();
}

// grown_ is ordered by row, so the sum can stop at the first grown row that is not above this one.
// With cells of 40, spacing 10, top padding 5 and row 1 grown by 30, row 3 starts at 5 + 150 + 30
// = 185.
float RecyclingList::row_top(int row) const {
  float top = padding_top_ + static_cast<float>(row) * (cell_height_ + spacing_);
  for (const auto& [grown_row, extra] : grown_) {
    if (grown_row >= row) break;
    top += extra;
  }
  return top;
}

// The inverse of row_top(), with a fraction for how far into the slot the offset lies. With cells
// of 40, spacing 10, padding 5 and row 1 grown by 30, row 1 starts at 55 and its slot is 80 tall,
// so offset 95 gives 1.5. The divisions need a positive stride, which wanted_range() checks before
// calling.
float RecyclingList::row_at(float offset) const {
  const float stride = cell_height_ + spacing_;
  float shift = 0;
  for (const auto& [grown_row, extra] : grown_) {
    const float top = padding_top_ + static_cast<float>(grown_row) * stride + shift;
    if (offset < top) break;
    if (offset < top + stride + extra) return static_cast<float>(grown_row) + (offset - top) / (stride + extra);
    shift += extra;
  }
  return (offset - padding_top_ - shift) / stride;
}

// With one column an item's index is also its row, which is why rows can be looked up with
// cell_for().
bool RecyclingList::measure_grown_rows() {
  if (!cells_may_grow_ || columns_ != 1) return false;
  bool changed = false;
  // Rows without a live cell are back to cell_height.
  for (auto it = grown_.begin(); it != grown_.end();) {
    if (!cell_for(it->first)) {
      it = grown_.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    GameObject* cell = cells_[i].get();
    if (!cell) continue;
    const int row = first_ + static_cast<int>(i);
    const float extra = std::max(0.0f, cell->transform().size().y - cell_height_);
    auto it = grown_.find(row);
    const float before = it == grown_.end() ? 0.0f : it->second;
    if (std::abs(extra - before) <= kRowSlack) continue;
    changed = true;
    if (extra <= kRowSlack)
      grown_.erase(it);
    else
      grown_[row] = extra;
  }
  return changed;
}

void RecyclingList::set_margin_rows(int rows) {
  margin_rows_ = std::max(0, rows);
  update_cells();
}

void RecyclingList::set_scroll_rect(ScrollRect* scroll_rect) {
  scroll_rect_.reset(scroll_rect);
  update_cells();
}

ScrollRect* RecyclingList::scroll_rect() const {
  if (ScrollRect* s = scroll_rect_.get()) return s;
  return game_object().get_component<ScrollRect>();
}

float RecyclingList::content_height() const {
  const int rows = row_count();
  float rows_height = rows > 0 ? static_cast<float>(rows) * cell_height_ + static_cast<float>(rows - 1) * spacing_ : 0;
  for (const auto& [row, extra] : grown_) rows_height += extra;
  return padding_top_ + rows_height + padding_bottom_;
}

GameObject* RecyclingList::cell_for(int index) const {
  const int i = index - first_;
  if (i < 0 || i >= static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<std::size_t>(i)].get();
}

void RecyclingList::resize_content() {
  ScrollRect* scroll = scroll_rect();
  GameObject* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  const Vec2 size = content->transform().size();
  const float height = content_height();
  if (size.y != height) content->transform().set_size({size.x, height});
}

// Both boxes are in the viewport's local space. The result is 0 with the content's top at the
// viewport's top and grows as the content moves up.
float RecyclingList::scroll_from_top(const ScrollRect& scroll) const {
  return scroll.content_bounds().max.y - scroll.view_bounds().max.y;
}

RecyclingList::Range RecyclingList::wanted_range(float scroll, float view_height) const {
  const int rows = row_count();
  const float stride = cell_height_ + spacing_;
  if (rows == 0) return {};
  int first_row = 0;
  int last_row = rows;
  // Without a positive stride rows cannot be found by division, so all of them stay wanted.
  if (stride > 0 && !grown_.empty()) {
    first_row = static_cast<int>(std::floor(row_at(scroll) + kRowSlack));
    last_row = static_cast<int>(std::ceil(row_at(scroll + view_height) - kRowSlack));
  } else if (stride > 0) {
    // Finds the first row whose bottom edge lies below the viewport's top. With cells of 40,
    // spacing 10, no padding, scroll 95 and a view of 100, row 1 ends at 90, so first_row is
    // floor(1.1) + 1 = 2 and last_row is ceil(3.9) = 4, exclusive.
    first_row = static_cast<int>(std::floor((scroll - padding_top_ - cell_height_) / stride + kRowSlack)) + 1;
    last_row = static_cast<int>(std::ceil((scroll + view_height - padding_top_) / stride - kRowSlack));
  }
  first_row = std::clamp(first_row - margin_rows_, 0, rows);
  last_row = std::clamp(last_row + margin_rows_, 0, rows);
  if (first_row >= last_row) return {};
  return {first_row * columns_, std::min(total_count_, last_row * columns_)};
}

void RecyclingList::update_cells() {
  if (applying_ || !is_live()) return;
  ScrollRect* scroll = scroll_rect();
  if (!scroll || !scroll->content()) return;
  // The order matters: clamping needs the new content height, and the range needs the clamped
  // scroll position.
  resize_content();
  if (!scroll->is_dragging()) scroll->clamp_content();
  apply_range(wanted_range(scroll_from_top(*scroll), scroll->view_bounds().size().y));
  if (measure_grown_rows()) {
    // A row changed height: the content and the places below it follow now, not a frame late.
    resize_content();
    if (!scroll->is_dragging()) scroll->clamp_content();
    apply_range(wanted_range(scroll_from_top(*scroll), scroll->view_bounds().size().y));
  }
}

void RecyclingList::apply_range(Range range) {
  applying_ = true;
  const int old_first = first_;
  const int old_last = last_index();
  std::vector<Handle<GameObject>> kept(static_cast<std::size_t>(range.last - range.first));
  // Cells leaving the range are despawned before new ones are spawned, so a pool can hand the same
  // cells out again in this pass.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const int index = old_first + static_cast<int>(i);
    GameObject* cell = cells_[i].get();
    if (!cell) continue;  // destroyed from outside: a new one is spawned below if still wanted
    if (index >= range.first && index < range.last) {
      kept[static_cast<std::size_t>(index - range.first)] = cells_[i];
      place(*cell, index);  // the geometry may have changed since it was placed
    } else if (callbacks_.despawn) {
      callbacks_.despawn(*cell, index);
    }
  }
  cells_ = std::move(kept);
  first_ = range.first;
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (!cells_[i]) cells_[i] = spawn_cell(range.first + static_cast<int>(i));
  // Items whose cell could not be made (no spawn callback) are not counted as live.
  while (!cells_.empty() && !cells_.back()) cells_.pop_back();
  while (!cells_.empty() && !cells_.front()) {
    cells_.erase(cells_.begin());
    ++first_;
  }
  if (cells_.empty()) first_ = range.first;
  applying_ = false;
  if ((first_ != old_first || last_index() != old_last) && callbacks_.scrolled) callbacks_.scrolled(first_, last_index());
}

GameObject* RecyclingList::spawn_cell(int index) {
  if (!callbacks_.spawn) return nullptr;
  GameObject& cell = callbacks_.spawn(index);
  // Filled before it is parented and placed, because fill may reparent the cell or change its
  // size, and place() reads that size.
  if (callbacks_.fill) callbacks_.fill(cell, index);
  ScrollRect* scroll = scroll_rect();
  if (GameObject* content = scroll ? scroll->content() : nullptr; content && cell.parent() != content)
    cell.set_parent(*content, false);
  place(cell, index);
  return &cell;
}

void RecyclingList::place(GameObject& cell, int index) const {
  const int row = index / columns_;
  const int column = index % columns_;
  Transform& t = cell.transform();
  const Vec2 size = t.size();
  RectData& r = t.rect_data();
  r.anchor_min = r.anchor_max = {0.5f, 1.0f};
  r.size_delta = size;
  // Slots are centred as a group: three columns of width 100 with spacing 10 have centres at -110,
  // 0 and 110. The pivot terms below then turn the slot centre and row top into a pivot position.
  const float slot_center =
      (static_cast<float>(column) - static_cast<float>(columns_ - 1) * 0.5f) * (cell_width_ + column_spacing_);
  r.anchored_position = {slot_center + (r.pivot.x - 0.5f) * size.x, -(row_top(row) + (1 - r.pivot.y) * size.y)};
}

void RecyclingList::despawn_all() {
  applying_ = true;
  grown_.clear();
  // The window is emptied before the callbacks run, so a despawn callback that asks the list sees
  // no live cells.
  auto cells = std::move(cells_);
  cells_.clear();
  const int first = first_;
  first_ = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (GameObject* cell = cells[i].get(); cell && callbacks_.despawn) callbacks_.despawn(*cell, first + static_cast<int>(i));
  applying_ = false;
}

void RecyclingList::clear_cells() { despawn_all(); }

void RecyclingList::refresh_cells() {
  if (!callbacks_.fill) return;
  applying_ = true;
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (GameObject* cell = cells_[i].get()) {
      callbacks_.fill(*cell, first_ + static_cast<int>(i));
      place(*cell, first_ + static_cast<int>(i));
    }
  applying_ = false;
}

void RecyclingList::scroll_to_row(ScrollRect& scroll, int row) {
  const float view_height = scroll.view_bounds().size().y;
  const float most = std::max(0.0f, content_height() - view_height);
  // Rows near the end cannot reach the top: with content 490 high and a view of 100, a row
  // starting at 450 scrolls to 390.
  const float wanted = std::clamp(row_top(std::max(0, row)), 0.0f, most);
  scroll.stop_movement();
  scroll.move_content({0, wanted - scroll_from_top(scroll)});
}

void RecyclingList::refill(int item_offset) {
  despawn_all();
  ScrollRect* scroll = scroll_rect();
  if (scroll && scroll->content()) {
    resize_content();
    // Integer division finds the row: item 7 in three columns is in row 2.
    scroll_to_row(*scroll, std::max(0, item_offset) / columns_);
  }
  update_cells();
}

}  // namespace engine
