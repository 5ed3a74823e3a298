/*
 * Flies a burst of coins from a source to the gold counter while the displayed balance catches up
 * with the real one. ShowAnim() works out the gain and starts PlayCoinGetAni(), which has
 * ShownGold hold that gain back and launches the coins. As their tweens advance, Count() shrinks
 * the hold and EndCount() gives it up. Bursts can overlap, each with its own hold; bursts_ lists
 * the unfinished ones so that disabling or destroying the panel can release what they still hold.
 */
#include "src/rewards/reward_effect.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "src/core/access_settings.h"
#include "src/core/game_manager.h"
#include "src/rewards/coin_payout.h"
#include "src/rewards/my_curve.h"
#include "src/screens/audio/audio_manager.h"
#include "src/services/analytics/log_system.h"

namespace wordwheel {
namespace {

constexpr float kFadeSec = 0.2f;
constexpr float kLaunchDelaySec = 0.1f;
// Counted from the end of a coin's scatter, the counter starts at 0.4 s, the shortest flight, and
// ends at 0.8 s, the longest. Change these together with the flight times.
constexpr float kCounterDelaySec = 0.4f;
constexpr float kCounterSec = 0.4f;
constexpr float kScatterHalfWidth = 0.5f;
constexpr float kScatterHalfHeight = 1.0f;
constexpr float kScatterMinSec = 0.2f, kScatterMaxSec = 0.4f;
constexpr float kFlightMinSec = 0.4f, kFlightMaxSec = 0.8f;
constexpr float kArrivalScale = 0.5f;

engine::Random& RandomOf(engine::World& world) {
  static engine::Random fallback;
  engine::Random* random = world.find_service<engine::Random>();
  return random ? *random : fallback;
}

}  // namespace

void RewardEffect::on_enable() {
  if (auto* cg = GoldCG.get()) cg->set_alpha(0);
  if (auto* tip = GoldTipCG.get()) {
    tip->set_alpha(0);
    tip->game_object().set_active(false);
  }
  ShowCount();
  // Both lambdas capture `this`, so the subscriptions are kept in members for on_disable() to
  // drop. The shown number depends on the holds as well as the balance, hence two events.
  shown_changed_ = ShownGold::Changed.subscribe([this] { ShowCount(); });
  gold_changed_ = GameManager::CheckDataEvent.subscribe([this](DataType) { ShowCount(); });
}

// A burst that can no longer finish its count (its routine and tweens end with the panel) must not
// keep every counter on screen behind the balance.
void RewardEffect::on_disable() {
  ReleaseAll();
  shown_changed_.reset();
  gold_changed_.reset();
}

// After on_disable() the list is already empty and this does nothing.
void RewardEffect::on_destroy() { ReleaseAll(); }

void RewardEffect::ReleaseAll() {
  // The list is emptied before the first release, so anything a release sets off finds no burst
  // still listed.
  const std::vector<std::shared_ptr<Burst>> bursts = std::move(bursts_);
  bursts_.clear();
  for (const auto& burst : bursts) {
    burst->counted = static_cast<float>(burst->coins);
    ShownGold::Release(std::exchange(burst->hold, 0));
  }
}

void RewardEffect::ShowCount() {
  if (auto* text = Text_Gold.get()) text->set_text(std::to_string(ShownGold::Value()));
}

void RewardEffect::Count(Burst& burst, float counted) {
  // Several coins drive one burst, so the count only ever rises: at 12.6 of 35 a late report of 10
  // changes nothing, and 35 - 13 = 22 coins stay held.
  burst.counted = std::clamp(std::max(burst.counted, counted), 0.0f, static_cast<float>(burst.coins));
  ShownGold::SetHeld(burst.hold, burst.coins - static_cast<int>(std::lround(burst.counted)));
}

void RewardEffect::EndCount(Burst& burst) {
  burst.counted = static_cast<float>(burst.coins);
  ShownGold::Release(std::exchange(burst.hold, 0));
  // Drops the list's own pointer, so the caller must hold another one for `burst` to stay valid,
  // as the routine and the tween callbacks do.
  std::erase_if(bursts_, [&burst](const std::shared_ptr<Burst>& b) { return b.get() == &burst; });
}

engine::Image* RewardEffect::SourcePicture() const {
  engine::GameObject* source = coinFactory.get();
  return source ? source->get_component<engine::Image>() : nullptr;
}

void RewardEffect::SetCoinFac(engine::GameObject& source) {
  // A burst may have faded the old source's picture out, and its closing fade will act on the new
  // source. The old picture is therefore restored here, before coinFactory changes.
  if (engine::Image* picture = SourcePicture()) {
    engine::kill_tweens_of(*picture);
    picture->set_color({1, 1, 1, 1});
  }
  coinFactory = source;
}

void RewardEffect::ShowAnim(int gold) {
  if (auto* label = coinFactoryText.get()) {
    label->set_text("+" + std::to_string(gold));
    label->set_alpha(0);  // in the label's own colour, which the layout picks for its board
  }
  if (auto* cg = GoldCG.get()) engine::fade_to(*cg, 1.0f, kFadeSec);
  // What the caller's PayCoins(gold) adds, right after this: no more than the balance can take.
  next_coins_ = GoldAfterGain(GameManager::Gold(), gold) - GameManager::Gold();
  engine::start_routine(*this, PlayCoinGetAni(kCoinsPerBurst));
}

// Counts the current source's children that carry MyCurve, leaving out coins that have landed and
// await destruction.
int RewardEffect::CoinsInFlight() const {
  engine::GameObject* source = coinFactory.get();
  if (!source) return 0;
  int coins = 0;
  for (int i = 0; i < source->child_count(); ++i)
    if (const engine::GameObject& c = source->child(i); c.get_component<MyCurve>() && !c.destroy_requested()) ++coins;
  return coins;
}

engine::Routine RewardEffect::PlayCoinGetAni(int count) {
  auto burst = std::make_shared<Burst>();
  // Leaves 0 behind, so one gain is held by one burst only.
  burst->coins = std::exchange(next_coins_, 0);
  burst->hold = ShownGold::Hold(burst->coins);
  bursts_.push_back(burst);
  LogSystem::Log("tempScore:" + std::to_string(GameManager::Gold()));
  if (engine::Image* picture = SourcePicture()) engine::fade_to(*picture, 0.0f, kFadeSec);
  if (auto* label = coinFactoryText.get()) engine::fade_to(*label, 1.0f, kFadeSec);
  co_await engine::wait(kLaunchDelaySec);
  burst->arrived = 0;
  bool launched = false;
  // The call stands left of ||, since the other way round the first success would stop the
  // remaining coins from launching.
  for (int i = 0; i < count; ++i) launched = LaunchCoin(burst) || launched;
  if (launched) AudioManager::PlaySound(AudioManager::kCoinsFly, false);
  // No coin to fly means no count to wait for.
  if (!launched) EndCount(*burst);
}

bool RewardEffect::LaunchCoin(const std::shared_ptr<Burst>& burst) {
  engine::GameObject* source = coinFactory.get();
  engine::GameObject* original = coinTemplate.get();
  if (!source || !original) return false;
  engine::World& w = world();
  engine::Random& random = RandomOf(w);
  engine::GameObject& coin = w.instantiate(*original, source);
  coin.set_active(true);
  coin.transform().set_local_position({0, 0, 0});
  coin.transform().set_local_euler_angles({0, 0, 0});
  coin.transform().set_local_scale({1, 1, 1});
  engine::Vec3 scatter{random.range(-kScatterHalfWidth, kScatterHalfWidth),
                       random.range(-kScatterHalfHeight, kScatterHalfHeight), 0};
  // With reduced motion the coins wait at the source as long as they would scatter, then fly: the
  // chance drawn and every time stay the same.
  if (AccessSettings::ReduceMotion()) scatter = {0, 0, 0};
  MyCurve* curves = coin.get_component<MyCurve>();
  engine::Tween out = engine::local_move_to(coin, scatter, random.range(kScatterMinSec, kScatterMaxSec));
  if (curves) out.ease_curve(curves->curve1);
  engine::Handle<engine::GameObject> coin_handle(coin);
  engine::Handle<RewardEffect> self(*this);
  out.on_complete([self, coin_handle, burst] {
    RewardEffect* effect = self.get();
    engine::GameObject* c = coin_handle.get();
    if (!effect || !c) return;
    engine::Random& rng = RandomOf(effect->world());
    const float flight_sec = rng.range(kFlightMinSec, kFlightMaxSec);
    // The count runs on the panel's tweener, not the coin's, because a coin may land and be
    // destroyed before its count ends.
    engine::Tweener& tweens = engine::tweener_of(effect->game_object());
    // Each coin drives the burst's count towards its end; the count follows the one furthest on.
    tweens
        .value([burst] { return burst->counted; },
               [self, burst](float v) {
                 if (RewardEffect* e = self.get()) e->Count(*burst, v);
               },
               static_cast<float>(burst->coins), kCounterSec)
        .ease(engine::Ease::InCubic)
        .delay(kCounterDelaySec)
        .target(effect->game_object())
        .on_complete([self, burst] {
          RewardEffect* e = self.get();
          if (!e) return;
          // The first count to finish ends the burst; those of its other coins come through here
          // later, with the hold already 0 and the list entry gone.
          e->EndCount(*burst);
          if (auto* cg = e->GoldCG.get()) {
            engine::kill_tweens_of(*cg);
            engine::fade_to(*cg, 0.0f, kFadeSec);
          }
          if (engine::Image* picture = e->SourcePicture()) engine::fade_to(*picture, 1.0f, kFadeSec);
          if (auto* label = e->coinFactoryText.get()) engine::fade_to(*label, 0.0f, kFadeSec);
        });
    MyCurve* curve = c->get_component<MyCurve>();
    engine::Tween shrink = engine::scale_to(*c, kArrivalScale, flight_sec);
    // Without a counter to fly to, the coin shrinks where it is and is still destroyed at the end.
    engine::Vec3 target = c->transform().position();
    if (auto* cg = effect->GoldCG.get()) target = cg->game_object().transform().position();
    engine::Tween fly = engine::move_to(*c, target, flight_sec);
    if (curve) {
      shrink.ease_curve(curve->curve2);
      fly.ease_curve(curve->curve2);
    }
    fly.on_complete([self, burst, coin_handle] {
      ++burst->arrived;
      RewardEffect* e = self.get();
      if (engine::GameObject* arrived = coin_handle.get(); arrived && e) e->world().destroy(*arrived);
    });
  });
  return true;
}

}  // namespace wordwheel
