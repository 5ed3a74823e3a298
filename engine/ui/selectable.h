#pragma once
// Selectable: what buttons and toggles share — the interactable switch, the press state and the
// state pictures swapped on a target Image.
//
// A control takes input only when is_interactable(): its own interactable flag is on, it is live
// (enabled, object active) and no canvas group from its object up has interactable off (see
// ui_tree.h). Pointer events arrive through the handler interfaces (pointer_handlers.h) from the
// input system; tests call them directly.
//
// State pictures (transition SpriteSwap; the default is None, which leaves the image alone): the target image's override sprite shows the pressed
// picture while the pointer is down on the control (and over it), the disabled picture while it is
// not interactable, and the normal picture (or none: the image's own sprite) otherwise. A state
// whose picture is invalid shows the image's own sprite. The state is refreshed on every event and
// in every late_update, so a canvas group switched off greys the control the same frame.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/resources/sprite.h"

namespace engine {

class Image;

enum class Transition { None, SpriteSwap };
enum class SelectionState { Normal, Pressed, Disabled };

struct SpriteState {
  Sprite normal{};  // invalid: the image's own sprite
  Sprite pressed{};
  Sprite disabled{};
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  bool is_interactable() const;

  Transition transition() const { return transition_; }
  void set_transition(Transition t);
  const SpriteState& sprite_state() const { return sprites_; }
  void set_sprite_state(SpriteState s);
  // The image whose sprite is swapped; the Image on the control's own object when none was set.
  Image* target_image() const;
  void set_target_image(Image* image);

  SelectionState state() const { return state_; }
  bool is_pressed() const { return pressed_ && pointer_inside_; }

  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;
  void on_pointer_enter(const PointerEvent& event) override;
  void on_pointer_exit(const PointerEvent& event) override;

 protected:
  void on_enable() override { refresh_state(); }
  void on_disable() override;
  void late_update() override { refresh_state(); }
  void refresh_state();

 private:
  void apply_sprite();

  bool interactable_ = true;
  Transition transition_ = Transition::None;
  SpriteState sprites_;
  Handle<Image> target_;
  SelectionState state_ = SelectionState::Normal;
  bool pressed_ = false;
  bool pointer_inside_ = false;
};

}  // namespace engine
