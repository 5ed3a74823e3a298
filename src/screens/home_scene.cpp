/*
 * Runs the home screen: holds its buttons behind a spinner at start, then shows a timed gift box
 * and the daily-challenge marks and leads to the other panels. awake starts a repeating timer
 * whose handler, OnRepeatCheck, opens the gate once and stops the timer. The box's opening time
 * lives in openBox_ and in the stored "efftime": on_enable loads it, SetBoxState compares it with
 * the clock on every update, and OpenBox moves it on.
 */
#include "src/screens/home_scene.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "src/core/game_manager.h"
#include "src/core/owed_spin.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"
#include "src/core/daily_state.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/panel_tweens.h"
#include "src/screens/scene_manager.h"
#include "src/screens/toast.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/banner_abt.h"
#include "src/services/ads/game_start_abt.h"
#include "src/services/analytics/zun_apps_flyer.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kMusicClip = 4;
constexpr int kTapSound = 0;
constexpr int kDialogSound = 5;

}  // namespace

void HomeScene::awake() {
  instance = this;
  if (auto* buttons = gameBtns.get()) {
    buttons->set_alpha(0);
    // Alpha alone would leave the unseen buttons open to taps; OnRepeatCheck turns both back on.
    buttons->set_blocks_raycasts(false);
  }
  if (auto* spinner = loading.get()) spinner->set_active(true);
  ticks_ = 0;
  gate_open_ = false;
  // The name is the timer's key: OnRepeatCheck stops it by the same string, so the two must stay
  // equal.
  TimerManager::AddTimerRepeat("RepeatCheck", 1.0, TimerManagerHandler(*this, [this] { OnRepeatCheck(); }));
  bannerClick_ = AdSdk::BannerClicked.subscribe([](const std::string&, const std::string&) {
    ZunGA::Event(events::af_NEW_BRA_CLICK);
    ZunAppsFlyer::Event("af_NEW_BRA_CLICK");
  });
  interstitialClick_ = AdSdk::InterstitialClicked.subscribe([](const std::string&, const std::string&) {
    ZunGA::Event(events::af_NEW_IL_CLICK);
    ZunAppsFlyer::Event("af_NEW_IL_CLICK");
  });
  rewardClick_ = AdSdk::RewardedVideoClicked.subscribe([](const std::string&, const std::string&) {});
}

void HomeScene::start() { AudioManager::PlayMusic(kMusicClip); }

void HomeScene::on_destroy() {
  // If another HomeScene has taken over the pointer, destroying this one must not clear it.
  if (instance == this) instance = nullptr;
}

void HomeScene::OnRepeatCheck() {
  ++ticks_;
  // The wait ends when the config is there or at tick kGateTicks, whichever comes first, so a
  // config that never arrives cannot hold the player at the spinner.
  if (!GameStartAbt::Get("game_start").haveConfig() && ticks_ < kGateTicks) return;
  if (GameManager* game = GameManager::instance) game->InitGameData();
  // Stops the timer so that the steps here run once; otherwise each tick would set up the game
  // data and open an owed spin again.
  TimerManager::Destroy("RepeatCheck");
  gate_open_ = true;
  if (auto* buttons = gameBtns.get()) {
    PanelTweens::Fade(*buttons, 1.0f, SceneCtrl::kFadeSec);
    buttons->set_blocks_raycasts(true);
  }
  if (auto* spinner = loading.get()) spinner->set_active(false);
  // A spin the last run handed out and did not pay (a quit, a kill, a closed tab): the player gets
  // it now, with the prize it may already have drawn. An owed chapter spin goes first; a daily bonus
  // owed beside it stays owed for the next start.
  const bool owed = OwedSpin::Chapter().IsOwed() || OwedSpin::DailyBonus().IsOwed();
  if (owed && SceneManager::instance) SceneManager::instance->OpenScene(SceneName::GoldReward);
}

void HomeScene::on_enable() {
  // Back home from a level, the home cue takes over from the levels' (the same cue: it plays on).
  AudioManager::PlayMusic(kMusicClip);
  // Has to run before SetBoxState, which compares the clock with the openBox_ loaded here.
  CheckEggs();
  SetBoxState();
  if (auto* tip = Tran_Tip.get()) {
    PanelTweens::Kill(*tip, false);
    tip->set_alpha(0);
  }
  BannerAbt::Close();
  const bool daily_open = DailyState::IsUnlocked();
  // The key carries the date, so the count starts from 0 each day without a reset. With the
  // challenge unlocked, the dot shows at 4 cleared and is gone at 5.
  const int cleared_today = PlayerPrefs::GetInt(DailyLvKey(Now()), 0);
  if (auto* dot = RedTipObj.get()) dot->set_active(daily_open && cleared_today < 5);
  if (auto* lock = lockText.get()) lock->set_active(!daily_open);
}

void HomeScene::update() {
  if (auto* light = Tran_Light.get()) {
    engine::Vec3 e = light->transform().local_euler_angles();
    // Scaled by the frame's time, so the light turns at one speed whatever the frame rate.
    e.z += kLightDegreesPerSec * world().time().delta_sec;
    light->transform().set_local_euler_angles(e);
  }
  // Repeated here so that the countdown moves and turns into "Tap!" while the panel stays open.
  SetBoxState();
}

engine::DateTime HomeScene::Now() const { return world().service<engine::LocalClock>().now(); }

std::string HomeScene::DailyLvKey(const engine::DateTime& today) {
  return DailyState::DateKey("DailyLv", today.year(), today.month(), today.day());
}

// Gives the first noon or 18:00 strictly after `now`: 11:59 gives noon, 12:00 exactly gives 18:00,
// and 20:00 gives noon tomorrow.
engine::DateTime HomeScene::CheckNectTime(const engine::DateTime& now) {
  const engine::DateTime today = now.date();
  const engine::DateTime noon = today.add_seconds(12 * 3600);
  const engine::DateTime evening = today.add_seconds(18 * 3600);
  if (now < noon) return noon;
  if (now < evening) return evening;
  return today.add_days(1).add_seconds(12 * 3600);
}

engine::DateTime HomeScene::CheckNectTime() const { return CheckNectTime(Now()); }

void HomeScene::CheckEggs() {
  const std::string stored = PlayerPrefs::GetString("efftime", "");
  // With nothing stored the first gift is scheduled, not ready at once.
  if (stored.empty()) {
    openBox_ = CheckNectTime();
    PlayerPrefs::SetString("efftime", std::to_string(openBox_.ticks()));
    return;
  }
  // Only this panel writes the key; a damaged value counts as "ready now" rather than never.
  std::int64_t ticks = 0;
  // stoll throws on text without a leading number and on overflow. The 0 used instead lies far in
  // the past, so the box reads as ready.
  try {
    ticks = std::stoll(stored);
  } catch (...) {
    ticks = 0;
  }
  openBox_ = engine::DateTime::from_ticks(ticks, Now().utc_offset_sec());
}

void HomeScene::SetBoxState() {
  const engine::DateTime now = Now();
  // Strictly later, as in OpenBox, so the label and the tap agree: at the exact opening second the
  // text is still "00:00" and a tap gives only the tip.
  if (now > openBox_) {
    if (auto* t = timeText.get()) t->set_text("Tap!");
    // Played only on a change of state; calling play on every update would keep restarting the
    // animation.
    if (auto* a = boxegg.get(); a && a->current_state() != "eggCanGet") a->play("eggCanGet");
  } else {
    const int left = static_cast<int>(openBox_.seconds_since(now));
    if (auto* t = timeText.get()) t->set_text(TimeFormat(left));
    if (auto* a = boxegg.get(); a && a->current_state() != "eggAni") a->play("eggAni");
  }
}

std::string HomeScene::TimeFormat(int seconds) {
  // Wraps into 0..86399, negatives included: -1 becomes 23:59:59, and 90061 drops its full day to
  // give 3661, "01:01:01". Below an hour the hours are left out, so 300 gives "05:00".
  const int of_day = ((seconds % 86400) + 86400) % 86400;
  const int h = of_day / 3600, m = of_day / 60 % 60, s = of_day % 60;
  char text[16];
  if (h != 0)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", m, s);
  return text;
}

void HomeScene::OpenBox() {
  if (Now() > openBox_) {
    ZunGA::Event(events::OpenEgg);
    // Moved on before the spin opens, so a second tap finds the box waiting again and hands out
    // nothing more.
    openBox_ = CheckNectTime();
    // The next opening time and the spin it hands out go in one commit: a quit before the payout
    // brings the spin back at the next start rather than losing this gift.
    PlayerPrefs::SetString("efftime", std::to_string(openBox_.ticks()));
    OwedSpin::DailyBonus().Owe();
    if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::GoldReward);
  } else {
    ShowTip("Daily Rewards preparing");
  }
}

void HomeScene::ShowTip(std::string_view text) { Toast::Say(text); }

void HomeScene::Play() {
  ZunGA::Event(events::Home_Play);
  ZunGA::T06(events::Home_Play);
  AudioManager::PlaySound(kTapSound, false);
  BannerAbt::Get("menu_banner").CheckAndShow();
  // Cleared before the switch, so a flag left set by a daily challenge does not carry over into
  // this level.
  DailyState::Bo_DailyChallenge = false;
  if (SceneManager::instance)
    SceneManager::instance->ChangeTo(SceneName::Game, [] {
      // The level panel is looked up when the callback runs, not when Play is tapped, and a
      // missing one is skipped.
      GameScene* level = GameScene::instance;
      if (level) level->Build(GameScene::PlayableCurrentLevel(level->world().find_service<engine::Log>()));
    });
}

void HomeScene::ToDailyScene() {
  // The lock's own active flag is the test. on_enable sets it, so an unlock counts from the next
  // time this panel is shown.
  if (auto* lock = lockText.get(); lock && lock->active_self()) {
    ShowTip(DailyState::LockedMessage());
    return;
  }
  ZunGA::Event(events::Home_Daily_challenge);
  ZunGA::T06(events::Home_Daily_challenge);
  AudioManager::PlaySound(kTapSound, false);
  if (SceneManager::instance) SceneManager::instance->ChangeTo(SceneName::Daily);
}

void HomeScene::OpenSettings() {
  ZunGA::Event(events::Home_Set);
  ZunGA::T06(events::Home_Set);
  AudioManager::PlaySound(kDialogSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Settings);
}

void HomeScene::OpenShop() {
  ZunGA::Event(events::Home_Shop);
  ZunGA::T0C(events::Home_Shop);
  AudioManager::PlaySound(kDialogSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Shop);
}

}  // namespace wordwheel
