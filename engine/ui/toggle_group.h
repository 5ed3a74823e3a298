#pragma once
// ToggleGroup: keeps at most one of its toggles on (see toggle.h). Toggles join with
// Toggle::set_group; the group holds them by handle, so a destroyed toggle just drops out.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allow_switch_off() const { return allow_switch_off_; }
  void set_allow_switch_off(bool on) { allow_switch_off_ = on; }

  // The toggles that are on (at most one, unless they were set on quietly).
  std::vector<Toggle*> active_toggles() const;
  bool any_toggles_on() const { return !active_toggles().empty(); }
  void set_all_toggles_off();

 private:
  friend class Toggle;
  void add(Toggle& t);
  void remove(Toggle& t);
  // `t` turned on: the others go off.
  void notify_on(Toggle& t);

  bool allow_switch_off_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
