#include "src/scene/zun_sdk_layout.h"

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge_host.h"
#include "src/services/bridge/zun_android.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/bridge/zun_share_sdk.h"

namespace wordwheel::scene {

engine::GameObject& BuildZunSdk(engine::GameObject& root) {
  engine::GameObject& sdk = root.create_child("ZunSDK");
  sdk.add_component<NativeBridgeHost>();
  auto& app = sdk.add_component<ZunAPP>();
  app.AppId_android = AppConfig::Get().app_id_android;
  app.AppId_ios = AppConfig::Get().app_id_ios;
  sdk.add_component<ZunAndroid>();
  sdk.create_child("ZunAppReceiver").add_component<ZunAppReceiver>();
  sdk.create_child("ZunShareSDK").add_component<ZunShareSDK>();
  sdk.create_child("ZunGooglePlay").add_component<ZunGooglePlay>();
  return sdk;
}

}  // namespace wordwheel::scene
