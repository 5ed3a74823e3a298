/*
 * Runs a spin from the reset of the panel to the payout. on_enable() puts the reels, coins and
 * button back; Spin() starts IESpin(), which fixes the prize first and only then sets the reels
 * rolling towards its digits. The reels run as tweens beside the routine, which does not wait for
 * them but for a fixed multiple of RollRate, so the two timings must be changed together.
 * Bo_Rolling is shared between them: the last reel clears it, and the hopping coins read it to
 * know when to settle.
 */
#include "src/rewards/gold_reward_scene.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "src/core/access_settings.h"
#include "src/core/game_manager.h"
#include "src/core/owed_spin.h"
#include "src/core/util/player_prefs.h"
#include "src/rewards/coin_payout.h"
#include "src/rewards/free_gold_tip_scene.h"
#include "src/rewards/reel_row_fade.h"
#include "src/rewards/reward_effect.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/home_scene.h"
#include "src/screens/scene_manager.h"
#include "src/screens/success_scene.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

// Rise values are local heights to reach, hop values are added to the height reached, so a hop
// peaks between 1.7 and 2.2.
constexpr float kCoinRiseMin = 1.3f, kCoinRiseMax = 1.6f;
constexpr float kCoinRiseMinSec = 0.1f, kCoinRiseMaxSec = 0.2f;
constexpr float kCoinHopMin = 0.4f, kCoinHopMax = 0.6f;
constexpr float kCoinHopMinSec = 0.15f, kCoinHopMaxSec = 0.25f;
// The last reel stops at 12 units, which leaves 6 units (1.2 s at the default rate) before the
// payout.
constexpr float kPayAfterRolls = 18.0f;  // RollRate units from the spin to the payout

engine::Random& RandomOf(engine::World& world) {
  // Static, so that without a random service successive calls carry on one sequence instead of
  // starting a new one each time.
  static engine::Random fallback;
  engine::Random* random = world.find_service<engine::Random>();
  return random ? *random : fallback;
}

void SetLocalY(engine::GameObject& object, float y) {
  engine::Vec3 p = object.transform().local_position();
  p.y = y;
  object.transform().set_local_position(p);
}

// A reel's row at a height of its roll (through its fade, reel_row_fade.h).
void RollRow(engine::GameObject& row, float y) {
  if (auto* fade = row.get_component<ReelRowFade>())
    fade->Roll(y);
  else
    SetLocalY(row, y);
}

// A linear tween of an object's local height between two values, ended quietly with the object.
// A reel's row rolls through its fade (reel_row_fade.h); with reduced motion a coin keeps still.
// Either way the tween runs its whole time, so every beat of the spin comes when it would.
engine::Tween MoveY(engine::GameObject& object, float from, float to, float sec) {
  // Held by handle and looked up at each step, because the object may go while the tween runs.
  engine::Handle<engine::GameObject> h(object);
  return engine::tweener_of(object)
      .value(from, to, sec,
             [h](float y) {
               engine::GameObject* o = h.get();
               if (!o) return;
               if (o->get_component<ReelRowFade>())
                 RollRow(*o, y);
               else if (!AccessSettings::ReduceMotion())
                 SetLocalY(*o, y);
             })
      .ease(engine::Ease::Linear)
      .target(object);
}

int CurrentChapter() { return PlayerPrefs::GetInt("Chapter", 1); }

// The level-clear panel while it is shown. An owed spin paid at a later start opens over the home
// screen: the closed panel's gift must not keep that prize for the next chapter's gift.
SuccessScene* OpenLevelClear() {
  SuccessScene* clear = SuccessScene::instance;
  return clear && clear->game_object().active_in_hierarchy() ? clear : nullptr;
}

}  // namespace

bool GoldRewardScene::HomeActive() const {
  return HomeScene::instance && HomeScene::instance->game_object().active_in_hierarchy();
}

int GoldRewardScene::RandomDigit() { return RandomOf(world()).range(0, 10); }

bool GoldRewardScene::IsDailyBonus() const { return HomeActive() && !OwedSpin::Chapter().IsOwed(); }

void GoldRewardScene::on_enable() {
  const bool home = IsDailyBonus();
  if (auto* note = DaiylTip.get()) note->set_active(home);
  if (engine::Image* title = Img_Title.get()) {
    // A chapter reward sets an empty override, which takes the daily picture off a panel used for
    // both kinds.
    title->set_override_sprite(home ? Sp_Daily : engine::Sprite{});
    if (title->active_sprite().valid) title->set_native_size(pixels_per_unit);
  }
  if (auto* button = Btn_Spin.get()) button->set_active(true);
  for (int i = 0; i < 3; ++i) {
    if (auto* row = Tran_Reward[static_cast<std::size_t>(i)].get()) {
      // A tween left from an earlier opening would go on moving the row after the reset, so it
      // ends first.
      engine::kill_tweens_of(*row);
      RollRow(*row, 0);
    }
    if (auto* text = Text_Reward[static_cast<std::size_t>(i)].get()) text->set_text("0");
    if (auto* row = Tran_Reward[static_cast<std::size_t>(i + 3)].get()) {
      engine::kill_tweens_of(*row);
      RollRow(*row, kRowAbove);
    }
    if (auto* text = Text_Reward[static_cast<std::size_t>(i + 3)].get())
      text->set_text(std::to_string(RandomDigit()));
  }
  for (auto& handle : Tran_Coins) {
    if (auto* coin = handle.get()) {
      engine::kill_tweens_of(*coin);
      SetLocalY(*coin, kCoinRestY);
    }
  }
  Bo_Rolling = false;
}

void GoldRewardScene::Spin() {
  // The button hides as the spin starts; a second call in the same opening changes nothing.
  engine::GameObject* button = Btn_Spin.get();
  // Bo_Rolling falls back to false when the third reel stops, before the payout; from then until
  // the dialog closes it is the hidden button that refuses a second spin.
  if (Bo_Rolling || (button && !button->active_self())) return;
  engine::start_routine(*this, IESpin());
}

void GoldRewardScene::audiogot() { AudioManager::PlaySound(kGotSound, false); }

// Lifts a coin once to a random height, then hops it up and down from there until the reels have
// stopped. Heights and times are drawn per coin, so the coins do not move in step.
void GoldRewardScene::JumpCoin(engine::GameObject& coin) {
  engine::Random& random = RandomOf(world());
  engine::Handle<engine::GameObject> coin_handle(coin);
  engine::Handle<GoldRewardScene> self(*this);
  MoveY(coin, coin.transform().local_position().y, random.range(kCoinRiseMin, kCoinRiseMax),
        random.range(kCoinRiseMinSec, kCoinRiseMaxSec))
      .on_complete([self, coin_handle] {
        GoldRewardScene* spin = self.get();
        engine::GameObject* c = coin_handle.get();
        if (!spin || !c) return;
        engine::Random& rng = RandomOf(spin->world());
        const float h = c->transform().local_position().y;
        const float s = rng.range(kCoinHopMinSec, kCoinHopMaxSec);
        // The step callback has to kill the very tween it belongs to, which does not exist yet
        // when the lambda is made. Both share this slot, and the assignment fills it once the
        // tween is built.
        auto hop = std::make_shared<engine::Tween>();
        *hop = MoveY(*c, h, h + rng.range(kCoinHopMin, kCoinHopMax), s)
                   .loops(-1, engine::LoopType::Yoyo)
                   .on_step_complete([self, coin_handle, hop, h, s] {
                     GoldRewardScene* g = self.get();
                     engine::GameObject* o = coin_handle.get();
                     if (!g || !o || g->Bo_Rolling) return;
                     hop->kill();
                     // A step can end at the top or at the bottom of a hop. From the top the coin
                     // still has to come down to h; at the bottom it is already there and simply
                     // stops.
                     if (o->transform().local_position().y > h) MoveY(*o, o->transform().local_position().y, h, s);
                   });
      });
}

// Chains half a pass out of the window, 3 * reel + 5 full passes and half a pass back in, which
// makes 3 * reel + 6 units of RollRate: 6, 9 and 12 for the three reels. Each full pass ends with
// a new random digit.
void GoldRewardScene::RollVisibleRow(int reel) {
  const auto i = static_cast<std::size_t>(reel);
  engine::GameObject* row = Tran_Reward[i].get();
  if (!row) return;
  engine::Tweener& tweens = engine::tweener_of(*row);
  engine::Handle<GoldRewardScene> self(*this);
  auto set_text = [self, i](int digit) {
    if (GoldRewardScene* g = self.get())
      if (auto* text = g->Text_Reward[i].get()) text->set_text(std::to_string(digit));
  };
  tweens.sequence()
      .append(MoveY(*row, row->transform().local_position().y, kRowBelow, RollRate * 0.5f))
      .append(MoveY(*row, kRowAbove, kRowBelow, RollRate).loops(3 * reel + 5).on_step_complete([self, set_text] {
        if (GoldRewardScene* g = self.get()) set_text(g->RandomDigit());
      }))
      .append_callback([self, set_text, i] {
        // Set between the last full pass and the half pass into the window, so the prize digit
        // replaces the random one before the row comes back into view.
        if (GoldRewardScene* g = self.get()) set_text(g->TargetGold[i]);
      })
      .append(MoveY(*row, kRowAbove, 0, RollRate * 0.5f))
      .append_callback([self, reel] {
        GoldRewardScene* g = self.get();
        if (!g) return;
        AudioManager::PlaySound(kReelStopSound, false);
        // Reel 2 has the most passes and so stops last; only it may end the looping sound and let
        // the coins settle.
        if (reel != 2) return;
        AudioManager::Stop(kRollingSound);
        g->Bo_Rolling = false;
        // The panel is passed as a parameter, not captured: a coroutine keeps its parameters, but
        // captures would live in the temporary lambda, which is gone by the time the wait ends.
        engine::start_routine(*g, [](GoldRewardScene* spin) -> engine::Routine {
          co_await engine::wait(kGotSoundAfterSec);
          spin->audiogot();
        }(g));
      });
}

void GoldRewardScene::RollFollowingRow(int reel) {
  const auto i = static_cast<std::size_t>(reel + 3);
  engine::GameObject* row = Tran_Reward[i].get();
  if (!row) return;
  engine::Handle<GoldRewardScene> self(*this);
  // Starts at the top as the visible row starts in the window, so the two stay half a pass apart
  // and one enters as the other leaves. Its 3 * reel + 6 full passes take as long as the visible
  // row's chain, and it ends below the window just as the prize digit arrives.
  MoveY(*row, kRowAbove, kRowBelow, RollRate).loops(3 * reel + 6).on_step_complete([self, i] {
    if (GoldRewardScene* g = self.get())
      if (auto* text = g->Text_Reward[i].get()) text->set_text(std::to_string(g->RandomDigit()));
  });
}

engine::Routine GoldRewardScene::IESpin() {
  AudioManager::PlaySound(kSpinSound, false);
  AudioManager::PlaySound(kRollingSound, true);
  Bo_Rolling = true;
  for (auto& handle : Tran_Coins)
    if (auto* coin = handle.get()) JumpCoin(*coin);
  if (auto* button = Btn_Spin.get()) button->set_active(false);

  // Kept apart from kind_: an owed chapter spin opened on the home screen is a ChapterReward with
  // `home` true. It is read now because the doubling offer needs it after the waits, when this
  // dialog has closed.
  const bool home = HomeActive();
  kind_ = IsDailyBonus() ? SpinKind::DailyBonus : SpinKind::ChapterReward;
  const int chapter = CurrentChapter();
  // Chosen once, so that the debt settled after the wait is the one whose draw was recorded,
  // whatever screen is active by then.
  const OwedSpin& owed = kind_ == SpinKind::ChapterReward ? OwedSpin::Chapter() : OwedSpin::DailyBonus();
  // A prize drawn before a quit is the prize: opening the spin again never draws another.
  const std::optional<int> drawn = owed.DrawnPrize();
  prize_ = drawn                 ? *drawn
           : draw_prize ? draw_prize(kind_, GameManager::Gold(), chapter)
                        : DrawPrize(kind_, GameManager::Gold(), chapter, RandomOf(world()));
  if (owed.IsOwed()) owed.RecordDraw(prize_);
  ZunGA::Event(SpinEvent(kind_));
  const int prize = prize_;
  // Ones first, in reel order: 57 gives {7, 5, 0}. The hundreds are not reduced to one digit, so a
  // prize from draw_prize must stay within 0..999.
  TargetGold = {prize % 10, prize / 10 % 10, prize / 100};
  for (int reel = 0; reel < 3; ++reel) {
    RollVisibleRow(reel);
    RollFollowingRow(reel);
  }
  if (kind_ == SpinKind::ChapterReward) {
    ZunGA::T0G(events::Chapter_Claer_reward, prize, 0);
    if (SuccessScene* clear = OpenLevelClear()) {
      if (auto* gift = clear->GiftObj.get()) gift->set_active(false);
      if (auto* text = clear->Text_ChapterReward.get()) text->set_text("+" + std::to_string(prize));
    }
  }
  co_await engine::wait(RollRate * kPayAfterRolls);
  // Must come before PayCoins(): ShowAnim() works out the gain from the balance as it stands
  // before the payment.
  if (RewardEffect* effect = RE.get()) effect->ShowAnim(prize);
  PayCoins(prize);
  // In the frame of the payout, so that the balance and the end of the debt are one commit.
  owed.Settle();
  co_await engine::wait(kCloseAfterPaySec);
  if (SuccessScene* clear = OpenLevelClear())
    if (auto* tip = clear->Text_Tip.get()) tip->set_text("Tap to continue");
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::GoldReward);
  if (chapter >= kFirstDoublingChapter && SceneManager::instance) {
    SceneManager::instance->OpenScene(SceneName::FreeGoldTip);
    if (FreeGoldTipScene* offer = FreeGoldTipScene::instance) offer->SetDowble(prize, home);
  }
}

}  // namespace wordwheel
