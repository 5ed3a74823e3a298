/*
 * Creates three child objects under the root, adds the service components to them and fills the
 * components' public fields from AppConfig. No platform is chosen here: where ids differ by
 * platform, both sets are handed over.
 */
#include "src/scene/ads_analytics_layout.h"

#include "src/services/ads/zun_ad.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/analytics_packages.h"
#include "src/services/analytics/zun_apps_flyer.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/app_config.h"
#include "src/services/reyun/zun_reyun_api.h"

namespace wordwheel::scene {

void BuildAdsAndAnalytics(engine::GameObject& root) {
  const AppConfig& config = AppConfig::Get();

  engine::GameObject& ads = root.create_child("ZunAD");
  // These two share an object and take no settings from the config here.
  ads.add_component<ZunAD>();
  ads.add_component<ZunBrio>();

  engine::GameObject& analytics = root.create_child("ZunGA");
  analytics.add_component<ZunGA>().channelId = config.channel_id;
  auto& tarn = analytics.add_component<ZunTarnAnalysis>();
  tarn.productId_android = config.tarn_product_id_android;
  tarn.channelId_android = config.tarn_channel_id_android;
  tarn.productId_ios = config.tarn_product_id_ios;
  tarn.channelId_ios = config.tarn_channel_id_ios;
  analytics.add_component<ZunAppsFlyer>().appKey = config.apps_flyer_app_key;
  // The first package has a single key for both platforms, while the second has one for Android
  // and one for iOS, hence three fields.
  auto& packages = analytics.add_component<AnalyticsPackages>();
  packages.appKey = config.first_package_app_key;
  packages.appKey_android = config.second_package_app_key_android;
  packages.appKey_ios = config.second_package_app_key_ios;

  auto& reyun = root.create_child("ZunReYunAPI").add_component<ZunReYunAPI>();
  reyun.AppID = config.reyun_app_id;
  reyun.Host = config.reyun_host;
}

}  // namespace wordwheel::scene
