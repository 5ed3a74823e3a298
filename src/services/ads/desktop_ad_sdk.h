#pragma once
// DesktopAdSdk: the ad SDK on a machine without ads. Nothing is ever ready, nothing is shown; the
// A/B configuration comes from AbTestService (the desktop's local file).
#include "src/services/ads/ad_sdk.h"

namespace wordwheel {

class DesktopAdSdk final : public AdSdk {
 public:
  void init(int) override {}
  void init_abt(const AbtUser&) override {}
  std::optional<std::string> abt_config(std::string_view id) override;
  bool is_interstitial_ready(std::string_view) override { return false; }
  bool is_reward_ready() override { return false; }
  void show_interstitial(std::string_view) override {}
  void show_reward(std::string_view) override {}
  void show_banner(std::string_view, bool) override {}
  void remove_banner(std::string_view) override {}
};

}  // namespace wordwheel
