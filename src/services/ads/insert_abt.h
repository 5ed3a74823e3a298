#pragma once
// An interstitial placement ("levelclear_int", "wakeup_int") and the rules that limit its shows.
// Its stored show counter is adid + "count".
#include <string>

#include "src/services/ads/tarn_abt_config.h"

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

  void GetConfig() override;

 private:
  friend class TarnAbtConfig<InsertAbt>;
  explicit InsertAbt(std::string id);
  int default_cd_seconds() const;
};

}  // namespace wordwheel
