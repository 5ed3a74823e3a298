#pragma once
// The banner placement ("menu_banner") and its hide cycle. Every field is 0 unless configured.
#include <string>

#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel {

class BannerAbt final : public TarnAbtConfig<BannerAbt> {
 public:
  int hiddenCdSeconds = 0;  // seconds a banner stays up before it is hidden for a while
  int hiddenSeconds = 0;    // seconds it then stays hidden
  int hiddenMaxTimes = 0;   // hide cycles run in this process

  void GetConfig() override;

 private:
  friend class TarnAbtConfig<BannerAbt>;
  using TarnAbtConfig::TarnAbtConfig;
};

}  // namespace wordwheel
