#pragma once
// PLACEHOLDER of the ad placement policy. Panels already ask the policy where the game says they
// do; until the policy is built these calls keep their shape and do nothing (the desktop shows no
// ads). The policy work moves them onto BannerAbt.Close / BannerAbt.CheckAndShow and removes this.
#include <string_view>

namespace wordwheel {

class AdPolicy {
 public:
  // BannerAbt.Close: the home screen hides the banner whenever it becomes active.
  static void HideBanner() {}
  // BannerAbt.CheckAndShow for the banner placement `id`.
  static void CheckBanner(std::string_view id) { (void)id; }
};

}  // namespace wordwheel
