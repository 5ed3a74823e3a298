#pragma once
// ZunBrio: the adapter to the ad-mediation SDK (AdSdk). It turns the SDK's reports into ADResult
// values on the request's callback set, remembers how to remove the banner shown last, and
// answers the A/B configuration texts.
//
// As a scene component it starts the SDK: when it starts it joins the consent broadcast with an
// action that, whatever the answer, initialises the SDK with zone 0 and then its A/B
// configuration for this player (account = the install id), and then runs the consent check with
// the world's ConsentSdk (the desktop's own when none is provided).
//
// With no SDK connected nothing is ready and nothing is shown; configuration texts then come from
// AbTestService directly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/bridge/callback_manager.h"

namespace wordwheel {

class ZunBrio : public engine::Component {
 public:
  // Removes the banner shown last; none when no banner is up (as far as ZunBrio knows).
  static inline std::function<void()> closeLastBanner;

  // Shows the banner of `id` (at the bottom unless `top`), or removes the one shown last.
  static void ShowBanner(bool show, std::string_view id, bool top = false);
  // Shows an interstitial for the placement, or runs `cbi` with 没有广告.
  static void ShowInterstitial(std::shared_ptr<CallBackInfo> cbi, std::string_view id);
  // Shows a rewarded video for the placement, or runs `cbi` with 没有广告.
  static void ShowReward(std::shared_ptr<CallBackInfo> cbi, std::string_view id);
  static bool IsInterstitialReady(std::string_view id);
  static bool IsRewardReady();
  static std::optional<std::string> GetAbtConfig(std::string_view id);

  // The consent broadcast's answer: starts the SDK and its A/B configuration.
  static void StartSdk();

  // A new process: no banner remembered (tests).
  static void ResetForTests() { closeLastBanner = nullptr; }

 protected:
  void start() override;
};

}  // namespace wordwheel
