/*
 * Answers readiness and configuration from preset fields and logs the other requests as text in
 * calls, in the order they arrive. Nothing is played: only the banner calls raise an event, so a
 * test must invoke the interstitial and reward hooks itself.
 */
#include "src/services/ads/recording_ad_sdk.h"

namespace wordwheel {
namespace {

std::string Call(std::string_view name, std::string_view arg) {
  return std::string(name) + "(" + std::string(arg) + ")";
}

}  // namespace

void RecordingAdSdk::init(int zone) { calls.push_back(Call("init", std::to_string(zone))); }

void RecordingAdSdk::init_abt(const AbtUser& user) {
  abt_user = user;
  calls.push_back(Call("init_abt", user.account_id));
}

std::optional<std::string> RecordingAdSdk::abt_config(std::string_view id) {
  auto it = configs.find(id);
  if (it == configs.end()) return std::nullopt;
  return it->second;
}

bool RecordingAdSdk::is_interstitial_ready(std::string_view) { return interstitial_ready; }

bool RecordingAdSdk::is_reward_ready() { return reward_ready; }

void RecordingAdSdk::show_interstitial(std::string_view id) {
  calls.push_back(Call("show_interstitial", id));
}

void RecordingAdSdk::show_reward(std::string_view id) { calls.push_back(Call("show_reward", id)); }

void RecordingAdSdk::show_banner(std::string_view id, bool top) {
  // For "menu_banner" at the bottom this logs "show_banner(menu_banner,bottom)". It is logged
  // before the event, so listeners already find it in calls.
  calls.push_back(Call("show_banner", std::string(id) + (top ? ",top" : ",bottom")));
  BannerShown.raise(std::string(id), "shown");
}

void RecordingAdSdk::remove_banner(std::string_view id) {
  calls.push_back(Call("remove_banner", id));
  BannerRemoved.raise(std::string(id), "removed");
}

// Matches by prefix, so "init" also counts init_abt calls while "init(" does not.
int RecordingAdSdk::CountOf(std::string_view prefix) const {
  int n = 0;
  for (const std::string& c : calls)
    if (std::string_view(c).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace wordwheel
