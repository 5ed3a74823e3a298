#pragma once
// GoldRewardScene: the lucky spin (panel GoldReward), a coin prize drawn like a slot machine.
//
// Opened from the home screen's gift box it is the daily bonus (daily title and note); opened
// from the level-clear panel it is the chapter reward. Each opening shows 000 and the spin button.
// Spin() hides the button, draws the prize (gold_prize.h), and rolls three reels that stop one
// after another on the prize's ones, tens and hundreds digits: reel i stops (3i + 6) x RollRate
// after the spin, 1.2, 1.8 and 2.4 s at the default 0.2 s. The coins are paid with the coin flight
// at 18 x RollRate (3.6 s), the dialog closes itself 1.5 s later (5.1 s), and from chapter 6 on the
// free-coin offer follows in its doubling mode with the same prize. There is no close button.
// A chapter reward is owed in the store from the gift to the payout (OwedSpin): its prize is
// stored as it is drawn, and an opening while one is drawn rolls onto that prize again.
//
// Reel rows: Tran_Reward[i] (i = 0..2) is reel i's row in the window, Tran_Reward[i + 3] the row
// that follows it into view; local height 0 is the window, 1.4 above it, -1.4 below it.
// Sounds: 0 at the spin, 16 looping while the reels roll, 15 as each reel stops, 14 after.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/resources/sprite.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/rewards/gold_prize.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class RewardEffect;

class GoldRewardScene : public DialogCtrl {
 public:
  static constexpr float kRowAbove = 1.4f;
  static constexpr float kRowBelow = -1.4f;
  static constexpr float kCoinRestY = 0.6f;
  static constexpr float kCloseAfterPaySec = 1.5f;
  static constexpr float kGotSoundAfterSec = 0.5f;
  static constexpr int kSpinSound = AudioManager::kSpinStart;
  static constexpr int kGotSound = 14;
  static constexpr int kReelStopSound = 15;
  static constexpr int kRollingSound = 16;
  static constexpr int kFirstDoublingChapter = 6;

  std::array<engine::Handle<engine::GameObject>, 6> Tran_Reward;
  std::array<engine::Handle<engine::Text>, 6> Text_Reward;
  engine::Handle<engine::Image> Img_Title;
  engine::Sprite Sp_Daily;
  engine::Handle<engine::GameObject> DaiylTip;
  engine::Handle<engine::GameObject> Btn_Spin;
  float RollRate = 0.2f;
  std::array<int, 3> TargetGold{0, 0, 0};
  std::vector<engine::Handle<engine::GameObject>> Tran_Coins;
  bool Bo_Rolling = false;
  engine::Handle<RewardEffect> RE;
  float pixels_per_unit = kPixelsPerUnit;
  // Where the prize comes from; DrawPrize on the world's random source unless a caller (a demo,
  // a test) wants a given prize.
  std::function<int(SpinKind kind, int gold, int chapter)> draw_prize;

  void Spin();
  void audiogot();

  // The prize of the running or last spin (0 before the first).
  int Prize() const { return prize_; }
  SpinKind Kind() const { return kind_; }

 protected:
  void on_enable() override;

 private:
  bool HomeActive() const;
  // The daily bonus is a spin opened on the home screen while no chapter spin is owed: an owed
  // one (a quit before its payout) opens there at the next start and stays the chapter reward.
  bool IsDailyBonus() const;
  void RollVisibleRow(int reel);
  void RollFollowingRow(int reel);
  void JumpCoin(engine::GameObject& coin);
  int RandomDigit();
  engine::Routine IESpin();

  int prize_ = 0;
  SpinKind kind_ = SpinKind::ChapterReward;
};

}  // namespace wordwheel
