#include "src/services/ads/insert_abt.h"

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

}  // namespace wordwheel
