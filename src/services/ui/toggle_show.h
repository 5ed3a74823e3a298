#pragma once
// ToggleShow: shows a group of objects while the toggle on its own object is on.
//
// When it starts it applies the toggle's current state at once (a toggle that starts off hides
// `gos` before the first frame is drawn) and then follows every change of the toggle. Without a
// toggle on its object it does nothing.
//
//   auto& show = toggle_object.add_component<ToggleShow>();
//   show.gos = {details, arrow};
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace wordwheel {

class ToggleShow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> gos;

  // Every object of `gos` active when `show`, inactive otherwise; objects that are gone are skipped.
  void OnValueChanged(bool show);

 protected:
  void start() override;
  void on_destroy() override;

 private:
  engine::Handle<engine::Toggle> toggle_;
  int listener_ = 0;
};

}  // namespace wordwheel
