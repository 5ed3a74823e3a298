/*
 * Chooses the store id and routes two app-level requests by platform: a static Java call on
 * Android, a named native entry on iPhone. Elsewhere both tests fail and nothing is sent. Until
 * awake has set the instance, AppId reads AppConfig.
 */
#include "src/services/bridge/zun_app.h"

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_ios.h"

namespace wordwheel {

void ZunAPP::awake() { instance_ = *this; }

std::string ZunAPP::AppId() {
  const ZunAPP* app = Instance();
  const AppConfig& config = AppConfig::Get();
  if (NativeBridge::IsIPhone()) return app ? app->AppId_ios : config.app_id_ios;
  return app ? app->AppId_android : config.app_id_android;
}

void ZunAPP::ShowMessage(std::string_view msg) {
  if (NativeBridge::IsAndroid())
    NativeBridge::CallStatic(java::kZunAndroid, "ShowMessage", {std::string(msg)});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kShowMessage, {std::string(msg)});
}

void ZunAPP::ReviewApp() {
  // The argument is the Play Store app's package name; only the iPhone branch sends AppId().
  if (NativeBridge::IsAndroid())
    NativeBridge::CallStatic(java::kZunAndroid, "ReviewApp", {std::string("com.android.vending")});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kReviewApp, {AppId()});
}

}  // namespace wordwheel
