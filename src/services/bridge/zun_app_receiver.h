#pragma once
// ZunAppReceiver: app-level notifications from the native side. On Android it makes the handle of
// "com.zun.sdk.ZunAppReceiver" when created and calls its "Init" once when it starts, after which
// the native side sends notices to the handler ZunAppReceiver_OnReceive.
//
// "ApplicationDidEnterBackground" (the app went to the background) runs every subscriber of
// ApplicationDidEnterBackground: the ad front end and the level panel. Subscribers keep the
// Subscription for as long as they live.
//
// The desktop has no native side: its front end calls DesktopEnteredBackground() when the window
// is minimised or loses the app's foreground, and the notice takes the same road as a phone's.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/services/bridge/native_replies.h"

namespace wordwheel {

class ZunAppReceiver : public engine::Component {
 public:
  static constexpr std::string_view kDidEnterBackground = "ApplicationDidEnterBackground";

  static inline engine::Event<> ApplicationDidEnterBackground;

  // The reply handler: one field, the notification's name; other names are ignored.
  static void ZunAppReceiver_OnReceive(std::string_view text);
  // For the desktop front end: the window went to the background.
  static void DesktopEnteredBackground();

 protected:
  void awake() override;
  void start() override;

 private:
  NativeReplies::Registration handler_;
};

}  // namespace wordwheel
