#include "src/services/ads/banner_abt.h"

namespace wordwheel {

void BannerAbt::GetConfig() {
  TarnAbtConfigBase::GetConfig();
  hiddenCdSeconds = ConfigInt("hiddenCdSeconds").value_or(0);
  hiddenSeconds = ConfigInt("hiddenSeconds").value_or(0);
  hiddenMaxTimes = ConfigInt("hiddenMaxTimes").value_or(0);
}

}  // namespace wordwheel
