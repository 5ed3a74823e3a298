/*
 * Picks the web address for the platform on a tap and hands it to NativeBridge to open.
 */
#include "src/services/social/click_open_url.h"

#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

void ClickOpenUrl::Click() {
  if (NativeBridge::IsAndroid())
    NativeBridge::OpenUrl(url_android);
  else if (NativeBridge::IsIPhone())
    NativeBridge::OpenUrl(url_ios);
}

}  // namespace wordwheel
