/*
 * Passes customer ids, events and start-up calls to the attribution SDK over the native bridge.
 * The component opens the Java object in awake, and start sets the timer that later runs Init.
 */
#include "src/services/analytics/zun_apps_flyer.h"

#include "src/core/util/timer_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_ios.h"

namespace wordwheel {

void ZunAppsFlyer::SetCustomerUserId(std::string_view userId) {
  if (NativeBridge::IsAndroid())
    NativeBridge::CallInstance(java::kZunAppsFlyer, "SetCustomerUserId", {std::string(userId)});
}

void ZunAppsFlyer::Log(std::string_view s) {
  if (NativeBridge::IsAndroid()) NativeBridge::CallInstance(java::kZunAppsFlyer, "Track", {std::string(s)});
}

void ZunAppsFlyer::awake() {
  if (NativeBridge::IsAndroid()) NativeBridge::OpenJavaObject(java::kZunAppsFlyer);
}

void ZunAppsFlyer::start() {
  TimerManager::AddDelayTimer(kWaitTimer, 1.0, {*this, [this] { Init(); }});
}

// Run by the timer. On a platform that is neither Android nor iPhone, no native init is called.
void ZunAppsFlyer::Init() {
  if (NativeBridge::IsAndroid())
    NativeBridge::CallInstance(java::kZunAppsFlyer, "Init", {appKey, ZunAPP::AppId()});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kAppsFlyerInit, {appKey, ZunAPP::AppId()});
  // Placed after Init so that the SDK is set up first. The line runs everywhere but reaches native
  // code on Android alone, because SetCustomerUserId tests the platform itself.
  SetCustomerUserId(ZunGA::TarnOpenId());
}

}  // namespace wordwheel
