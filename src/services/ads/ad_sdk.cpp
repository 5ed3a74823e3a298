#include "src/services/ads/ad_sdk.h"

namespace wordwheel {

void AdSdk::ResetForTests() {
  sdk_ = nullptr;
  for (Hook* hook : {&InterstitialShown, &InterstitialClosed, &RewardOpened, &RewardClosed, &RewardGranted,
                     &RewardAbandoned, &RewardClicked})
    *hook = nullptr;
}

}  // namespace wordwheel
