/*
 * Keeps a toggle's value, its graphic and its group in step. Clicks and set_is_on go through
 * change(), which tells the group before the toggle's own listeners; the group then switches the
 * others off through their set_is_on.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::set_is_on(bool on) { change(on, true); }

void Toggle::set_is_on_without_notify(bool on) { change(on, false); }

void Toggle::change(bool on, bool notify) {
  // Ends repeats: a listener setting the same value again stops here.
  if (is_on_ == on) return;
  is_on_ = on;
  show_graphic();
  // Only switching on reaches the group, so the others going off do not call it back. With A on,
  // clicking B reports A off, then B on.
  if (on && notify)
    if (ToggleGroup* g = group_.get()) g->notify_on(*this);
  if (notify) on_value_changed_.invoke(on);
}

void Toggle::show_graphic() {
  if (Graphic* g = graphic_.get()) g->set_enabled(is_on_);
}

void Toggle::set_graphic(Graphic* graphic) {
  graphic_.reset(graphic);
  show_graphic();
}

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_.reset(group);
  if (group) {
    group->add(*this);
    // A toggle that joins while on switches the others off.
    if (is_on_) group->notify_on(*this);
  }
}

void Toggle::on_pointer_click(const PointerEvent&) { click(); }

bool Toggle::click() {
  if (!is_interactable()) return false;
  ToggleGroup* g = group_.get();
  if (is_on_ && g && !g->allow_switch_off()) return true;  // the group needs one on
  set_is_on(!is_on_);
  return true;
}

void ToggleGroup::add(Toggle& t) {
  for (auto& h : toggles_)
    if (h.get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
  // Handles whose toggle is gone are dropped too.
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &t; });
}

void ToggleGroup::notify_on(Toggle& t) {
  // Iterates a copy, because listeners run inside the loop and may change the group's membership.
  const auto toggles = toggles_;
  for (const auto& h : toggles)
    if (Toggle* other = h.get(); other && other != &t) other->set_is_on(false);
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->is_on()) out.push_back(t);
  return out;
}

// Does not consult allow_switch_off, which only limits clicks.
void ToggleGroup::set_all_toggles_off() {
  const auto toggles = toggles_;
  for (const auto& h : toggles)
    if (Toggle* t = h.get()) t->set_is_on(false);
}

}  // namespace engine
