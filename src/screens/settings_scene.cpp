#include "src/screens/settings_scene.h"

#include "engine/core/game_object.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;
constexpr int kDialogSound = 5;

void PlaceKnob(const engine::Handle<engine::GameObject>& knob, bool on) {
  engine::GameObject* o = knob.get();
  if (!o) return;
  engine::Vec3 at = o->transform().local_position();
  at.x = on ? SettingsScene::kKnobOnX : SettingsScene::kKnobOffX;
  o->transform().set_local_position(at);
}

}  // namespace

void SettingsScene::on_enable() { PlaceKnobs(); }

void SettingsScene::PlaceKnobs() {
  PlaceKnob(Tran_MusicSwitch, AudioManager::MusicSwitch());
  PlaceKnob(Tran_SoundSwitch, AudioManager::SoundSwitch());
  PlaceKnob(Tran_Notification, AudioManager::Notification());
}

void SettingsScene::SoundSwitch() {
  ZunGA::Event(events::Setting_Sound);
  AudioManager::PlaySound(kTapSound, false);
  AudioManager::SetSoundSwitch(!AudioManager::SoundSwitch());
  PlaceKnobs();
}

void SettingsScene::MusicSwitch() {
  ZunGA::Event(events::Setting_Music);
  AudioManager::PlaySound(kTapSound, false);
  AudioManager::SetMusicSwitch(!AudioManager::MusicSwitch());
  PlaceKnobs();
}

void SettingsScene::NotificationSwitch() {
  ZunGA::Event(events::Setting_Notification);
  AudioManager::PlaySound(kTapSound, false);
  AudioManager::SetNotification(!AudioManager::Notification());
  PlaceKnobs();
}

void SettingsScene::OpenExplanation() {
  ZunGA::Event(events::Setting_HowToPlay);
  AudioManager::PlaySound(kDialogSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Explanation);
}

void SettingsScene::Close() {
  ZunGA::Event(events::Setting_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Settings);
}

void SettingsScene::PrivacyPolicy() {
  const AppConfig& config = AppConfig::Get();
  const std::string& url = NativeBridge::IsAndroid()  ? config.privacy_policy_url_android
                           : NativeBridge::IsIPhone() ? config.privacy_policy_url_ios
                                                      : std::string();
  if (!url.empty()) NativeBridge::OpenUrl(url);
}

}  // namespace wordwheel
