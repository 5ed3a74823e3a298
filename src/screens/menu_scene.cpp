/*
 * Runs the pause menu's buttons, which mostly report an event, play a sound and then ask the
 * SceneManager to close, open or change a panel. DailyState::Bo_DailyChallenge picks the event of
 * most buttons and decides which of them are visible. The manager is looked up at each use, and
 * without one the event and sound still happen but no panel moves.
 */
#include "src/screens/menu_scene.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"
#include "src/core/daily_state.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/screens/ocean_tip_scene.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;
constexpr int kDialogSound = 5;

bool DailyMode() { return DailyState::Bo_DailyChallenge; }

// The event of a button in the mode being played.
void Report(std::string_view daily_event, std::string_view chapter_event) {
  ZunGA::Event(DailyMode() ? daily_event : chapter_event);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

SceneManager* Manager() { return SceneManager::instance; }

}  // namespace

void MenuScene::OpenScene() {
  DialogCtrl::OpenScene();
  const bool daily_locked = !DailyState::IsUnlocked();
  // The lock mark and the button are set from the same flag at every opening, so a daily challenge
  // unlocked since the last one becomes tappable here.
  SetActive(locked, daily_locked);
  if (auto* button = dailyBtn.get()) button->set_interactable(!daily_locked);
}

void MenuScene::on_enable() {
  // Read at each activation, because the same menu serves both modes: chapter play shows the
  // chapter button and the recommendation, daily play shows the daily button.
  const bool daily = DailyMode();
  SetActive(Btn_Chapter, !daily);
  SetActive(RecommendObj, !daily);
  SetActive(Btn_Daily, daily);
}

void MenuScene::Close() {
  Report(events::ChallengePlayCL_TapToContinue, events::ChallengePause_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (auto* m = Manager()) m->CloseScene(SceneName::Menu);
}

void MenuScene::Resume() {
  Report(events::ChallengePause_Resume, events::LevelPause_Resume);
  AudioManager::PlaySound(kTapSound, false);
  if (auto* m = Manager()) m->CloseScene(SceneName::Menu);
}

void MenuScene::Home() {
  Report(events::ChallengePause_Home, events::LevelPause_Home);
  AudioManager::PlaySound(kTapSound, false);
  if (auto* m = Manager()) m->ChangeTo(SceneName::Home);
  // The review prompt comes a second after the change starts, unless the player followed it.
  TimerManager::AddDelayTimer(kOceanTimer, kOceanDelaySec, [](const TimerArgs&) {
    if (PlayerPrefs::GetInt(OceanTipScene::kOceanTipKey, 0) != 0) return;
    if (auto* m = Manager()) m->OpenScene(SceneName::OceanTip);
  });
}

void MenuScene::OpenChapter() {
  // Needs no daily event, since on_enable hides the chapter button in daily mode.
  ZunGA::Event(events::LevelPause_Chapters);
  AudioManager::PlaySound(kTapSound, false);
  if (auto* m = Manager()) m->ChangeTo(SceneName::Chapter);
}

void MenuScene::ChangeToDaily() {
  Report(events::ChallengePause_ToChallenge, events::LevelPause_DailyChallenge);
  AudioManager::PlaySound(kTapSound, false);
  if (auto* m = Manager()) m->ChangeTo(SceneName::Daily);
}

void MenuScene::OpenTheme() {
  Report(events::ChallengePause_Themes, events::LevelPause_Themes);
  AudioManager::PlaySound(kTapSound, false);
  // The menu is not closed here, unlike in OpenSettings.
  if (auto* m = Manager()) m->OpenScene(SceneName::Theme);
}

void MenuScene::OpenSettings() {
  Report(events::ChallengePause_Settings, events::LevelPause_Settings);
  AudioManager::PlaySound(kDialogSound, false);
  if (auto* m = Manager()) {
    // Closing the menu first makes Settings take its place instead of opening on top of it.
    m->CloseScene(SceneName::Menu);
    m->OpenScene(SceneName::Settings);
  }
}


}  // namespace wordwheel
