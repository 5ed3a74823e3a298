/*
 * Passes the iPhone-only requests to named native entries. Arguments travel by position, so title,
 * image path and url must keep this order.
 */
#include "src/services/bridge/zun_ios.h"

#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

void ZuniOS::NativeShare(std::string_view title, std::string_view image_path, std::string_view url) {
  NativeBridge::CallEntry(ios::kNativeShare, {std::string(title), std::string(image_path), std::string(url)});
}

std::string ZuniOS::GetScreenSize() { return AsText(NativeBridge::CallEntry(ios::kGetScreenSize)); }

}  // namespace wordwheel
