#pragma once
// The few tween shapes the panels share, on the world's Tweener. Panel tweens run on unscaled time
// (a paused game still opens and closes its dialogs).
#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tweener.h"

namespace wordwheel {

class PanelTweens {
 public:
  // Fades `target` (anything with alpha) to `alpha` over `sec`, linear, after `delay_sec`.
  template <engine::AlphaTarget T>
  static void Fade(T& target, float alpha, float sec, std::function<void()> on_complete = {}, float delay_sec = 0) {
    engine::Tween tween = engine::fade_to(target, alpha, sec);
    tween.ease(engine::Ease::Linear).unscaled().delay(delay_sec);
    if (on_complete) tween.on_complete(std::move(on_complete));
  }
  // Ends every tween of `target`; with `complete` they jump to their end and run their callbacks.
  static void Kill(engine::Component& target, bool complete) {
    if (auto* tweens = target.world().find_service<engine::Tweener>()) tweens->kill_tweens_of(target, complete);
  }
};

}  // namespace wordwheel
