/*
 * Connects the native bridge, reply delivery and device id to the scene's world on awake, and
 * disconnects them on destroy.
 */
#include "src/services/bridge/native_bridge_host.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/services/bridge/device_id.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/native_replies.h"

namespace wordwheel {

void NativeBridgeHost::awake() {
  engine::World& w = world();
  NativeBridge::Bind(w.find_service<engine::Application>(), w.find_service<NativeLayer>(),
                     w.find_service<engine::Log>());
  // The number is never read; only the lifetime counts. The frame hook holds a weak reference, so
  // resetting this pointer stops delivery.
  alive_ = std::make_shared<int>(0);
  NativeReplies::AttachTo(w, alive_);
  // Must precede Get, which draws from the bound source when no valid id is stored.
  DeviceId::BindRandom(w.find_service<engine::Random>());
  DeviceId::Get();  // made at the first start, so every report of this run carries it
}

void NativeBridgeHost::on_destroy() {
  alive_.reset();
  NativeBridge::Unbind();
  DeviceId::BindRandom(nullptr);
}

}  // namespace wordwheel
