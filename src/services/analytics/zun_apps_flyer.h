#pragma once
// ZunAppsFlyer: the attribution SDK, reached through the native bridge. When created on Android
// it makes the Java object "com.zun.sdk.ZunAppsFlyer"; one second after it starts (the timer
// "waitZunAppsFlyer") it initialises the SDK with `appKey` and the app's store id (Android: Java
// "Init"; iPhone: ZunAppsFlyer_Init) and, on every platform, names the customer by the analytics
// service's open id.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace wordwheel {

class ZunAppsFlyer : public engine::Component {
 public:
  static constexpr std::string_view kWaitTimer = "waitZunAppsFlyer";

  // Scene value: the SDK's app key.
  std::string appKey;

  // Android only: native "SetCustomerUserId".
  static void SetCustomerUserId(std::string_view userId);
  // Android only: native "Track".
  static void Log(std::string_view s);
  // An attribution event from the game (the ad clicks); this build sends nothing for it.
  static void Event(std::string_view) {}

 protected:
  void awake() override;
  void start() override;

 private:
  void Init();
};

}  // namespace wordwheel
