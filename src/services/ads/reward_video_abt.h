#pragma once
// A rewarded-video placement ("freecoin_video", "dailydouble_video", "spindouble_video",
// "shuffle_video", "freeitem_video") and what its offers pay. Its stored show counter is
// adid + "count".
#include <string>

#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel {

class RewardVideoAbt final : public TarnAbtConfig<RewardVideoAbt> {
 public:
  static constexpr int kDefaultMaxTimes = 10;
  static constexpr int kDefaultRandomCoins = 59;
  static constexpr int kDefaultIfShowDownload = 1;
  static constexpr int kDefaultDownloadFreeCoins = 250;
  static constexpr int kDefaultShuffleCount = 2;

  int maxTimes = kDefaultMaxTimes;                    // rewarded views allowed per counter period
  int randomCoins = kDefaultRandomCoins;              // coins paid by a free-coin video
  int ifShowDownload = kDefaultIfShowDownload;        // 1 opens the download variant of the free-coin offer
  int downloadFreeCoins = kDefaultDownloadFreeCoins;  // coins paid by the download variant
  int shuffleCount = kDefaultShuffleCount;            // the shuffle count at which the free-hint offer opens

  void GetConfig() override;

 private:
  friend class TarnAbtConfig<RewardVideoAbt>;
  using TarnAbtConfig::TarnAbtConfig;
};

}  // namespace wordwheel
