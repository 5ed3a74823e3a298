#pragma once
// RewardEffect: the coin flight shown whenever coins are given. ShowAnim(gold) shows "+gold" at the
// coin source, fades the counter group in and bursts ten coins out of the source; they scatter,
// then fly (shrinking) to the counter, which counts from the balance before the reward to the
// balance after it and fades out again. It only shows the change: the caller adds the coins to
// GameManager::Gold right after ShowAnim, so the burst reads the old balance at its start and the
// new one as the coins land:
//
//   RE->ShowAnim(prize);
//   PayCoins(prize);   // coin_payout.h
//
// Bursts started while one runs go side by side, each with its own counter value. A burst is over
// 1.5 s after ShowAnim at the latest (last coin by 1.3 s, the counter's fade by 1.5 s). Coins are
// copies of `coinTemplate` (with a MyCurve) made at the start and destroyed on arrival.
// All chance comes from the world's engine::Random.
#include <memory>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wordwheel {

class RewardEffect : public engine::Component {
 public:
  static constexpr int kCoinsPerBurst = 10;
  static constexpr float kBurstSec = 1.5f;

  engine::Handle<engine::CanvasGroup> GoldCG;
  engine::Handle<engine::Text> Text_Gold;
  engine::Handle<engine::CanvasGroup> GoldTipCG;
  engine::Handle<engine::Text> Text_GoldTip;
  engine::Handle<engine::GameObject> coinFactory;
  engine::Handle<engine::Text> coinFactoryText;  // optional
  engine::Handle<engine::GameObject> coinTemplate;

  void ShowAnim(int gold);
  void SetCoinFac(engine::GameObject& source);
  engine::Routine PlayCoinGetAni(int count);

  // Coins of all bursts still in the air (for the views and tests that watch a flight).
  int CoinsInFlight() const;

 protected:
  void on_enable() override;

 private:
  struct Burst {
    float counter = 0;  // the shared counter value of one burst
    int arrived = 0;
  };
  void LaunchCoin(const std::shared_ptr<Burst>& burst);
  engine::Image* SourcePicture() const;
};

}  // namespace wordwheel
