#pragma once
// Toggle: an on/off control. A click (while interactable, as for Button) flips it; on_value_changed
// hears every change of is_on with the new value. The graphic (a check mark) is enabled while on.
//
// In a ToggleGroup at most one toggle is on: turning one on turns the others off (each reports its
// change). Without allow_switch_off, a click on the toggle that is on leaves it on.
//
//   auto& sound = obj.add_component<Toggle>();
//   sound.set_graphic(&check_mark);
//   sound.on_value_changed().add_listener([](bool on) { ... });
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool is_on() const { return is_on_; }
  // Changes the value and tells the listeners (only when it changed).
  void set_is_on(bool on);
  // Changes the value quietly (restoring a stored state).
  void set_is_on_without_notify(bool on);

  UiEvent<bool>& on_value_changed() { return on_value_changed_; }

  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins the new one (null: no group).
  void set_group(ToggleGroup* group);

  void on_pointer_click(const PointerEvent& event) override;
  // A click without a pointer. Returns whether it was taken.
  bool click();

 protected:
  void awake() override { show_graphic(); }
  void on_destroy() override { set_group(nullptr); }

 private:
  void change(bool on, bool notify);
  void show_graphic();

  bool is_on_ = false;
  UiEvent<bool> on_value_changed_;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
