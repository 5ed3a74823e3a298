/*
 * Passes configuration requests on to AbTestService, which answers nullopt while no source is
 * connected.
 */
#include "src/services/ads/desktop_ad_sdk.h"

#include "src/services/ads/ab_test_source.h"

namespace wordwheel {

std::optional<std::string> DesktopAdSdk::abt_config(std::string_view id) {
  return AbTestService::ConfigText(id);
}

}  // namespace wordwheel
