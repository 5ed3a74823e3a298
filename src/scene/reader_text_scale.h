#pragma once
// ReaderTextScale: the reader's text size (AccessSettings::TextSize) made the world's TextScale, so
// every text of the scene grows with it (engine/ui/text_scale.h); a change in the settings shows
// in the next frame. One on the main canvas; it provides the scale while it exists.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/text_scale.h"

namespace wordwheel::scene {

class ReaderTextScale : public engine::Component {
 public:
 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void Follow();

  engine::TextScale scale_;
  engine::Subscription changed_;
};

}  // namespace wordwheel::scene
