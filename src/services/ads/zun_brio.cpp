#include "src/services/ads/zun_brio.h"

#include "engine/core/world.h"
#include "src/services/ads/ab_test_source.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/analytics/log_system.h"
#include "src/services/bridge/device_id.h"
#include "src/services/consent/consent_check.h"
#include "src/services/consent/consent_sdk.h"
#include "src/services/consent/gdpr.h"

namespace wordwheel {
namespace {

// A report hook that logs what the SDK said, then runs the request's set with `result`.
AdSdk::Hook RunOn(std::shared_ptr<CallBackInfo> cbi, ADResult result) {
  return [cbi = std::move(cbi), result](const std::string& placement_id, const std::string& msg) {
    LogSystem::Log("placeId = " + placement_id + " msg = " + msg);
    cbi->Run(result);
  };
}

}  // namespace

void ZunBrio::ShowBanner(bool show, std::string_view id, bool top) {
  AdSdk* sdk = AdSdk::Get();
  if (show) {
    if (sdk) sdk->show_banner(id, top);
    closeLastBanner = [id = std::string(id)] {
      if (AdSdk* current = AdSdk::Get()) current->remove_banner(id);
    };
    LogSystem::Log("showBanner = " + std::string(id));
    return;
  }
  if (!closeLastBanner) return;
  std::function<void()> close = std::move(closeLastBanner);
  closeLastBanner = nullptr;
  close();
  LogSystem::Log("removeBanner = " + std::string(id));
}

void ZunBrio::ShowInterstitial(std::shared_ptr<CallBackInfo> cbi, std::string_view id) {
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  LogSystem::Log("ZunBrio ShowInterstitial = " + std::string(id));
  AdSdk* sdk = AdSdk::Get();
  if (sdk && sdk->is_interstitial_ready(id)) {
    LogSystem::Log("isInterstitialReady");
    AdSdk::InterstitialShown = RunOn(cbi, ADResult::展示结束);
    AdSdk::InterstitialClosed = RunOn(cbi, ADResult::关闭);
    sdk->show_interstitial(id);
    return;
  }
  LogSystem::Log("not isInterstitialReady");
  cbi->Run(ADResult::没有广告);
}

void ZunBrio::ShowReward(std::shared_ptr<CallBackInfo> cbi, std::string_view id) {
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  LogSystem::Log("ZunBrio ShowReward = " + std::string(id));
  AdSdk* sdk = AdSdk::Get();
  if (sdk && sdk->is_reward_ready()) {
    LogSystem::Log("isRewardReady");
    AdSdk::RewardOpened = RunOn(cbi, ADResult::开始展示);
    AdSdk::RewardClosed = RunOn(cbi, ADResult::关闭);
    AdSdk::RewardGranted = RunOn(cbi, ADResult::发放奖励);
    AdSdk::RewardAbandoned = RunOn(cbi, ADResult::不发奖励);
    // A click reaches the request too, so the download variant of the free-coin offer can pay
    // and every flow reports the click.
    AdSdk::RewardClicked = RunOn(cbi, ADResult::点击);
    sdk->show_reward(id);
    return;
  }
  LogSystem::Log("not isRewardReady");
  cbi->Run(ADResult::没有广告);
}

bool ZunBrio::IsInterstitialReady(std::string_view id) {
  AdSdk* sdk = AdSdk::Get();
  return sdk && sdk->is_interstitial_ready(id);
}

bool ZunBrio::IsRewardReady() {
  AdSdk* sdk = AdSdk::Get();
  return sdk && sdk->is_reward_ready();
}

std::optional<std::string> ZunBrio::GetAbtConfig(std::string_view id) {
  if (AdSdk* sdk = AdSdk::Get()) return sdk->abt_config(id);
  return AbTestService::ConfigText(id);
}

void ZunBrio::StartSdk() {
  AdSdk* sdk = AdSdk::Get();
  if (!sdk) return;
  sdk->init(0);
  AdSdk::AbtUser user;
  user.account_id = DeviceId::Get();
  sdk->init_abt(user);
}

void ZunBrio::start() {
  // Whatever the answer, the SDK starts; the answer itself reaches the SDK through the check.
  GDPR::AddCallback([](bool) { StartSdk(); });
  // The phone's SDK brings its consent operations; the desktop keeps the status itself.
  static DesktopConsentSdk desktop;
  ConsentSdk* consent = world().find_service<ConsentSdk>();
  ConsentCheck::Run(consent ? *consent : desktop);
}

}  // namespace wordwheel
