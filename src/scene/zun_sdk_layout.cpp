/*
 * Builds one parent object under the given root, with the bridge host and two bridge components
 * directly on it and each other component on a named child of its own. The store ids come from
 * AppConfig and the share picture paths are fixed here.
 */
#include "src/scene/zun_sdk_layout.h"

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge_host.h"
#include "src/services/bridge/zun_android.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/bridge/zun_share_sdk.h"
#include "src/services/social/zun_game.h"
#include "src/services/social/zun_notification.h"
#include "src/services/social/zun_share.h"

namespace wordwheel::scene {

engine::GameObject& BuildZunSdk(engine::GameObject& root) {
  engine::GameObject& sdk = root.create_child("ZunSDK");
  sdk.add_component<NativeBridgeHost>();
  auto& app = sdk.add_component<ZunAPP>();
  // Both platforms' ids are filled in whatever the build; nothing here picks between them. They
  // are assigned after add_component has returned, so code run inside that call cannot read them
  // yet.
  app.AppId_android = AppConfig::Get().app_id_android;
  app.AppId_ios = AppConfig::Get().app_id_ios;
  sdk.add_component<ZunAndroid>();
  sdk.create_child("ZunAppReceiver").add_component<ZunAppReceiver>();
  sdk.create_child("ZunShareSDK").add_component<ZunShareSDK>();
  sdk.create_child("ZunGooglePlay").add_component<ZunGooglePlay>();
  sdk.create_child("ZunNotification").add_component<ZunNotification>();
  // The share pictures the art baker draws (tools/artgen/share_art.cpp).
  auto& share = sdk.create_child("ZunShare").add_component<ZunShare>();
  share.shareIcon = "Share/Icon.png";
  share.shareImage = "Share/ShareImage.png";
  auto& game = sdk.create_child("ZunGame").add_component<ZunGame>();
  game.leaderboardId_android = AppConfig::Get().leaderboard_id_android;
  game.leaderboardId_ios = AppConfig::Get().leaderboard_id_ios;
  // The new parent is returned, not `root`, so the caller can reach the children through it.
  return sdk;
}

}  // namespace wordwheel::scene
