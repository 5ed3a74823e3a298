/*
 * Turns a native notice into the ApplicationDidEnterBackground event. awake registers the handler
 * before start calls Init, so a notice set off by Init finds it in place. The desktop posts the
 * same text under the same handler name.
 */
#include "src/services/bridge/zun_app_receiver.h"

#include <string>

#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/reply_text.h"

namespace wordwheel {

void ZunAppReceiver::awake() {
  NativeBridge::OpenJavaClass(java::kZunAppReceiver);
  handler_ = NativeReplies::Register("ZunAppReceiver_OnReceive", &ZunAppReceiver_OnReceive);
}

void ZunAppReceiver::start() { NativeBridge::CallStatic(java::kZunAppReceiver, "Init"); }

void ZunAppReceiver::ZunAppReceiver_OnReceive(std::string_view text) {
  LogReply("ZunAppReceiver_OnReceive", text);
  if (text == kDidEnterBackground) ApplicationDidEnterBackground.raise();
}

void ZunAppReceiver::DesktopEnteredBackground() {
  NativeReplies::Post("ZunAppReceiver_OnReceive", std::string(kDidEnterBackground));
}

}  // namespace wordwheel
