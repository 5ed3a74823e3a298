#pragma once
// NativeBridgeHost: the scene's link to the native layer. When the scene is created it binds
// NativeBridge to the world's engine::Application, NativeLayer (when provided) and engine::Log,
// and joins the delivery of native replies to the frame loop; when it goes, both links end.
// It sits on the first object of the scene, so every bridge component created after it finds the
// platform already known.
#include <memory>

#include "engine/core/component.h"

namespace wordwheel {

class NativeBridgeHost : public engine::Component {
 public:
  NativeBridgeHost() = default;
  NativeBridgeHost(const NativeBridgeHost& other) : engine::Component(other) {}

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  std::shared_ptr<int> alive_;  // the reply delivery runs while this lives
};

}  // namespace wordwheel
