#pragma once
// Toast: the one short message the game shows over whatever panel is on top — a pill with a line
// of text ("UNLOCK AT LEVEL 36") that fades in, stays, and fades out. A second
// message while one shows takes over the same pill and starts its time again, so taps never stack
// pills or let an old fade cut a new message short.
//
//   Toast::Say("Daily Rewards preparing");   // does nothing while there is no toast
//
// Set-up: the layout puts the component on a child of the main canvas and sets Tran_Tip (the
// pill's canvas group, alpha 0 while hidden) and Text_Tip. The panel manager stacks every panel it
// opens just under its touch-blocking overlay, above whatever is there; so while the pill shows it
// moves itself back over the newest panel (still under the overlay, which must stay on top) in
// every late update. The pill takes no touch. Times are unscaled seconds: a paused game still
// answers a tap.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace wordwheel {

class Toast : public engine::Component {
 public:
  static inline Toast* instance = nullptr;
  // The home screen's tip timing: in over 0.5 s, 0.8 s at full alpha, out over 0.5 s.
  static constexpr float kFadeInSec = 0.5f;
  static constexpr float kHoldSec = 0.8f;
  static constexpr float kFadeOutSec = 0.5f;

  // Set by the scene.
  engine::Handle<engine::CanvasGroup> Tran_Tip;
  engine::Handle<engine::Text> Text_Tip;

  // Shows `text`: from nothing, whatever showed before, then kHoldSec at full alpha.
  void Show(std::string_view text);
  // Hides the pill at once and ends its fades.
  void Hide();
  bool IsShowing() const;

  static void Say(std::string_view text);

 protected:
  void awake() override;
  void late_update() override;
  void on_destroy() override;

 private:
  void KeepOverPanels();
};

}  // namespace wordwheel
