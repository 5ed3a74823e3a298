#include "src/services/ads/reward_video_abt.h"

namespace wordwheel {

void RewardVideoAbt::GetConfig() {
  TarnAbtConfigBase::GetConfig();
  maxTimes = ConfigInt("maxTimes").value_or(kDefaultMaxTimes);
  randomCoins = ConfigInt("randomCoins").value_or(kDefaultRandomCoins);
  ifShowDownload = ConfigInt("ifShowDownload").value_or(kDefaultIfShowDownload);
  downloadFreeCoins = ConfigInt("downloadFreeCoins").value_or(kDefaultDownloadFreeCoins);
  shuffleCount = ConfigInt("shuffleCount").value_or(kDefaultShuffleCount);
}

}  // namespace wordwheel
