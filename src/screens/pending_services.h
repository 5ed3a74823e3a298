#pragma once
// PLACEHOLDER facades for the analytics records and ad checks the level-clear panel makes, until
// the analytics and ad-policy work gives ZunGA and the placements these calls. Each keeps the call
// shape it will have (ZunGA::T09(), ZunGA::T0G(e, c, o), InsertAbt::CheckAndShow(i),
// BannerAbt::CheckAndShow()) and does nothing else; the configuration object itself is real, so a
// caller still looks the placement up (TarnAbtConfig::Get) where the real check will be made.
#include <string_view>

#include "src/services/ads/banner_abt.h"
#include "src/services/ads/insert_abt.h"

namespace wordwheel {

class PendingAnalytics {
 public:
  // ZunGA::T09: the level-clear report.
  static void T09() {}
  // ZunGA::T0G: a coin gain or spend `e` of `c` coins; `o` 0 for a gain.
  static void T0G(std::string_view e, int c, int o) { (void)e, (void)c, (void)o; }
};

class PendingAds {
 public:
  // InsertAbt::CheckAndShow(i): the interstitial policy of the placement, labelled `i`.
  static void CheckAndShow(InsertAbt& placement, std::string_view i) { (void)placement, (void)i; }
  // BannerAbt::CheckAndShow(): the banner policy of the placement.
  static void CheckAndShow(BannerAbt& placement) { (void)placement; }
};

}  // namespace wordwheel
