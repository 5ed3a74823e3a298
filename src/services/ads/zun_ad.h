#pragma once
// ZunAD: the ad front end the game calls. Banners and interstitials only reach the SDK on Android
// and iPhone; elsewhere they do nothing, and a rewarded request is granted at once, so the offers
// pay and count without any ad.
//
//   ZunAD::RewardAD(cbi, "freecoin_video");   // cbi gets 发放奖励 at once on the desktop
//
// As a scene component it binds the ad policy's clock, chance and scene (AdRuntime) when it is
// created, and on Android and iPhone runs the wake-up check each time the app goes to the
// background.
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/services/bridge/callback_manager.h"

namespace wordwheel {

class ZunAD : public engine::Component {
 public:
  static void BannerAD(bool show, std::string_view id = {});
  // A null set becomes a new empty one.
  static void InsertAD(std::shared_ptr<CallBackInfo> cbi, std::string_view id);
  static void RewardAD(std::shared_ptr<CallBackInfo> cbi, std::string_view id);
  // The wake-up interstitial check.
  static void AwakenAD();

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  engine::Subscription background_;
};

}  // namespace wordwheel
