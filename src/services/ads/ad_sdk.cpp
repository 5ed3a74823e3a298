/*
 * Empties the report hooks through a list of pointers, which a new hook must join.
 */
#include "src/services/ads/ad_sdk.h"

namespace wordwheel {

void AdSdk::ResetForTests() {
  for (Hook* hook : {&InterstitialShown, &InterstitialClosed, &RewardOpened, &RewardClosed, &RewardGranted,
                     &RewardAbandoned, &RewardClicked})
    *hook = nullptr;
}

}  // namespace wordwheel
