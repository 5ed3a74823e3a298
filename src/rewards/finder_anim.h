#pragma once
// FinderAnim: the title's letter animation. While enabled and active, every letter bobs from local
// height -0.1 to 0 and back over 0.6 s without end, letter i starting i x `time` s after the first;
// disabling it stops the letters where they are. With reduced motion (AccessSettings) the letters
// stand still at their rest, and follow the setting when it changes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace wordwheel {

class FinderAnim : public engine::Component {
 public:
  static constexpr float kLowY = -0.1f;
  static constexpr float kBobSec = 0.6f;

  std::vector<engine::Handle<engine::GameObject>> Array_Letter;
  float time = 0.1f;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void Start();
  void Stop();
  engine::Subscription access_changed_;
  bool still_ = false;
};

}  // namespace wordwheel
