#pragma once
// RecordingAdSdk: an ad SDK for tests and bots. It keeps every call, in order, as a short line
// ("init(0)", "show_interstitial(levelclear_int)", "show_banner(menu_banner,bottom)", ...),
// answers readiness and configuration from fields the test sets, and plays the SDK's reports
// through the hooks the game set, as the real SDK would. Showing and removing a banner raise the
// banner notices at once.
//
//   RecordingAdSdk sdk;
//   AdSdk::Connect(&sdk);
//   sdk.interstitial_ready = true;
//   ... the game asks for an interstitial ...
//   EXPECT_EQ(sdk.calls.back(), "show_interstitial(levelclear_int)");
//   sdk.Report(AdSdk::InterstitialShown, "levelclear_int", "shown");
#include <map>
#include <string>
#include <vector>

#include "src/services/ads/ad_sdk.h"

namespace wordwheel {

class RecordingAdSdk final : public AdSdk {
 public:
  void init(int zone) override;
  void init_abt(const AbtUser& user) override;
  std::optional<std::string> abt_config(std::string_view id) override;
  bool is_interstitial_ready(std::string_view id) override;
  bool is_reward_ready() override;
  void show_interstitial(std::string_view id) override;
  void show_reward(std::string_view id) override;
  void show_banner(std::string_view id, bool top) override;
  void remove_banner(std::string_view id) override;

  // Runs a report hook as the SDK does; nothing when the game set none.
  static void Report(const Hook& hook, const std::string& placement_id, const std::string& msg) {
    if (hook) hook(placement_id, msg);
  }
  // How many calls start with `prefix` ("show_interstitial", "show_banner(menu_banner").
  int CountOf(std::string_view prefix) const;

  bool interstitial_ready = false;
  bool reward_ready = false;
  std::map<std::string, std::string, std::less<>> configs;  // id -> configuration text
  AbtUser abt_user;
  std::vector<std::string> calls;
};

}  // namespace wordwheel
