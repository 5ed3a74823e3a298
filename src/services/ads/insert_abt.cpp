#include "src/services/ads/insert_abt.h"

#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/services/ads/ad_runtime.h"
#include "src/services/ads/zun_ad.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/log_system.h"
#include "src/services/analytics/zun_ga.h"

namespace wordwheel {

InsertAbt::InsertAbt(std::string id) : TarnAbtConfig(std::move(id)), cdSeconds(default_cd_seconds()) {}

// The wake-up interstitial interrupts a returning player, so it waits hours, not a minute.
int InsertAbt::default_cd_seconds() const { return adid == "wakeup_int" ? 10800 : 60; }

void InsertAbt::GetConfig() {
  TarnAbtConfigBase::GetConfig();
  cdSeconds = ConfigInt("cdSeconds").value_or(default_cd_seconds());
  percent = ConfigInt("percent").value_or(kDefaultPercent);
  maxTimes = ConfigInt("maxTimes").value_or(kDefaultMaxTimes);
  minChapter = ConfigInt("minChapter").value_or(kDefaultMinChapter);
}

int InsertAbt::Count() const { return PlayerPrefs::GetInt(adid + "count", 0); }

void InsertAbt::CheckAndShow(std::string_view i, std::shared_ptr<CallBackInfo> cbi) {
  if (minChapter >= PlayerPrefs::GetInt("Chapter", 1)) return;
  const std::string label(i);
  LogSystem::Log("34:" + label);
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  const int r = ZunBrio::IsInterstitialReady(adid) ? 1 : 0;
  if (!open) return ZunGA::T0S(label, r, "close");
  if (AdRuntime::Percent() >= percent) return ZunGA::T0S(label, r, "percent");
  if (!(AdRuntime::Now() - lastshowtime > cdSeconds)) return ZunGA::T0S(label, r, "cdSeconds");
  // In 64 bits: a configured cap far below zero must not wrap around.
  if (!(static_cast<long long>(maxTimes) - Count() > 0)) return ZunGA::T0S(label, r, "maxTimes");

  // The actions find this placement again rather than hold it: a report may come after the
  // configurations were reset.
  const std::string id = adid;
  auto restart_cooldown = [id] {
    auto& all = ABTs();
    if (auto it = all.find(id); it != all.end()) it->second->lastshowtime = AdRuntime::Now();
  };
  cbi->Add(ADResult::展示结束, [=] {
    restart_cooldown();
    PlayerPrefs::SetInt(id + "count", SaturatingAdd(PlayerPrefs::GetInt(id + "count", 0), 1));
    ZunGA::T0S(label, r, "1");
  });
  cbi->Add(ADResult::没有广告, [=] {
    restart_cooldown();
    ZunGA::T0S(label, r, "noAdv");
  });
  LogSystem::Log("63:" + label);
  ZunAD::InsertAD(std::move(cbi), adid);
}

}  // namespace wordwheel
