/*
 * Passes ad requests to ZunBrio on Android and iPhone and settles them locally elsewhere. The
 * component side binds AdRuntime to its world in awake and releases it in on_destroy. On phones it
 * also holds the background subscription that drives AwakenAD.
 */
#include "src/services/ads/zun_ad.h"

#include <string>

#include "src/core/game_manager.h"
#include "src/services/ads/ad_runtime.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/log_system.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_app_receiver.h"

namespace wordwheel {
namespace {

bool OnPhone() { return NativeBridge::IsAndroid() || NativeBridge::IsIPhone(); }

}  // namespace

void ZunAD::BannerAD(bool show, std::string_view id) {
  if (!OnPhone()) return;
  LogSystem::Log(std::string("ShowBanner = ") + (show ? "True" : "False") + " id = " + std::string(id));
  ZunBrio::ShowBanner(show, id, false);
}

void ZunAD::InsertAD(std::shared_ptr<CallBackInfo> cbi, std::string_view id) {
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  if (OnPhone()) ZunBrio::ShowInterstitial(std::move(cbi), id);
}

void ZunAD::RewardAD(std::shared_ptr<CallBackInfo> cbi, std::string_view id) {
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  if (OnPhone())
    ZunBrio::ShowReward(std::move(cbi), id);
  else
    cbi->Run(ADResult::发放奖励);
}

void ZunAD::AwakenAD() {
  LogSystem::Log("AwakenAD");
  // Leaving before Get means no configuration is fetched when this flag is set.
  if (GameManager::Bo_NoAdv()) return;
  InsertAbt::Get("wakeup_int").CheckAndShow("Awake_inAD");
}

void ZunAD::awake() {
  AdRuntime::Bind(&world());
  if (OnPhone()) background_ = ZunAppReceiver::ApplicationDidEnterBackground.subscribe([] { AwakenAD(); });
}

void ZunAD::on_destroy() {
  background_.reset();
  // Another ZunAD may have bound its own world since awake, so the binding is cleared only while
  // it still points at this one.
  if (AdRuntime::World() == &world()) AdRuntime::Bind(nullptr);
}

}  // namespace wordwheel
