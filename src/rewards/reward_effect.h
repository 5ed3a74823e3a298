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
// Every coin counter on screen counts together with the flight's own (shown_gold.h): a burst holds
// its coins back from the shown balance from its start and lets them in as its counter runs, so the
// top bar's figure and the flight's never show two numbers in one frame. A burst cut short (the
// dialog closed, the effect disabled) lets its coins in at once.
//
// Bursts started while one runs go side by side, each with its own counter value. A burst is over
// 1.5 s after ShowAnim at the latest (last coin by 1.3 s, the counter's fade by 1.5 s). Coins are
// copies of `coinTemplate` (with a MyCurve) made at the start and destroyed on arrival.
// All chance comes from the world's engine::Random.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/shown_gold.h"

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
  void on_disable() override;
  void on_destroy() override;

 private:
  struct Burst {
    int coins = 0;      // what the burst counts in: the gain of the payout it shows
    float counted = 0;  // the shared counter value of one burst, 0 to `coins`, never going back
    ShownGold::HoldId hold = 0;
    int arrived = 0;
  };
  bool LaunchCoin(const std::shared_ptr<Burst>& burst);
  void Count(Burst& burst, float counted);
  void EndCount(Burst& burst);
  void ShowCount();
  void ReleaseAll();
  engine::Image* SourcePicture() const;

  int next_coins_ = 0;  // ShowAnim's gain, for the burst it starts
  std::vector<std::shared_ptr<Burst>> bursts_;
  engine::Subscription shown_changed_;
  engine::Subscription gold_changed_;
};

}  // namespace wordwheel
