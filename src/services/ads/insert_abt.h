#pragma once
// An interstitial placement ("levelclear_int", "wakeup_int") and the rules that limit its shows.
// Its stored show counter is adid + "count".
//
//   InsertAbt::Get("levelclear_int").CheckAndShow("LevelClear_inAD");
//
// CheckAndShow is silent while the current chapter is at most minChapter; otherwise every
// decision is reported as T0S(i, ready, reason): "close", "percent", "cdSeconds", "maxTimes",
// and once the ad has played "1" (shown) or "noAdv" (nothing to show, which restarts the
// cooldown all the same).
#include <memory>
#include <string>
#include <string_view>

#include "src/services/ads/tarn_abt_config.h"
#include "src/services/bridge/callback_manager.h"

namespace wordwheel {

class InsertAbt final : public TarnAbtConfig<InsertAbt> {
 public:
  static constexpr int kDefaultPercent = 100;
  static constexpr int kDefaultMaxTimes = 10;
  static constexpr int kDefaultMinChapter = 0;

  int cdSeconds;                    // minimum seconds between two shows: 10800 for "wakeup_int", 60 otherwise
  int percent = kDefaultPercent;    // chance in percent that an allowed show is attempted
  int maxTimes = kDefaultMaxTimes;  // shows allowed per counter period
  int minChapter = kDefaultMinChapter;  // silent while the current chapter is at most this

  // The time (AdRuntime::Now) of the last show or no-ad result of this placement; 0 at start, so
  // the first request of a process is never within the cooldown.
  int lastshowtime = 0;

  void GetConfig() override;

  // The interstitial policy; `i` labels the reports. A null `cbi` becomes a new empty set.
  void CheckAndShow(std::string_view i, std::shared_ptr<CallBackInfo> cbi = nullptr);
  // The stored show count of the counter period.
  int Count() const;

 private:
  friend class TarnAbtConfig<InsertAbt>;
  explicit InsertAbt(std::string id);
  int default_cd_seconds() const;
};

}  // namespace wordwheel
