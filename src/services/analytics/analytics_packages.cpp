/*
 * Starts the connected analytics packages with the scene's keys and one shared channel id,
 * choosing the second's key by platform and giving the first its account only after its start
 * call.
 */
#include "src/services/analytics/analytics_packages.h"

#include "src/services/analytics/zun_ga.h"
#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

void AnalyticsPackages::start() {
  if (AnalyticsPackage* first = AnalyticsPackage::First()) {
    first->start(appKey, ZunGA::ChannelId());
    first->set_account(ZunGA::PlayerId());
  }
  AnalyticsPackage* second = AnalyticsPackage::Second();
  if (!second) return;
  if (NativeBridge::IsAndroid())
    second->start(appKey_android, ZunGA::ChannelId());
  else if (NativeBridge::IsIPhone())
    second->start(appKey_ios, ZunGA::ChannelId());
}

}  // namespace wordwheel
