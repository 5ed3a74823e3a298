#pragma once
// A rewarded-video placement ("freecoin_video", "dailydouble_video", "spindouble_video",
// "shuffle_video", "freeitem_video") and what its offers pay. Its stored show counter is
// adid + "count".
//
//   if (RewardVideoAbt::Get("freecoin_video").CheckTime()) open_the_offer();
//   RewardVideoAbt::Get("freecoin_video").CheckAndShow("Game_Watch");   // the player taps Watch
//
// Every request reports T0O(i, ready), then ends with T0R(i, ready, reason): "close" and
// "maxTimes" at once, and once the ad has played "1" (granted and paid) or "noAdv". A granted
// view pays exactly once, through RewardOffers; nothing else pays.
#include <memory>
#include <string>
#include <string_view>

#include "src/services/ads/tarn_abt_config.h"
#include "src/services/bridge/callback_manager.h"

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

  // True while views are left in the counter period; the offers ask before they open.
  bool CheckTime() const;
  // Pays the offer on a granted view: FreeGold(randomCoins) for "freecoin_video", FreeTip()
  // for every other placement.
  void CheckAndShow(std::string_view i, std::shared_ptr<CallBackInfo> cbi = nullptr);
  // Pays the doubling offer on a granted view: FreeGold(0).
  void CheckAndShowSpinDouble(std::string_view i, std::shared_ptr<CallBackInfo> cbi = nullptr);
  // Pays the download variant when the player clicks the video: ClickGold(downloadFreeCoins).
  void CheckAndShowClickAD(std::string_view i, std::shared_ptr<CallBackInfo> cbi = nullptr);
  // The stored view count of the counter period.
  int Count() const;

 private:
  enum class Flow { Offer, SpinDouble, ClickAD };
  // A whole number of coins from the configuration, or `fallback` when absent, not a 32-bit
  // whole number, or negative.
  int CoinAmount(std::string_view key, int fallback) const;
  void Show(Flow flow, std::string_view i, std::shared_ptr<CallBackInfo> cbi);

  friend class TarnAbtConfig<RewardVideoAbt>;
  using TarnAbtConfig::TarnAbtConfig;
};

}  // namespace wordwheel
