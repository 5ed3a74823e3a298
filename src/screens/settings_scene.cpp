#include "src/screens/settings_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/browser.h"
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

void SettingsScene::OpenLicences() {
  AudioManager::PlaySound(kDialogSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Licences);
}

void SettingsScene::PrivacyPolicy() {
  const AppConfig& config = AppConfig::Get();
  const bool phone = NativeBridge::IsAndroid() || NativeBridge::IsIPhone();
  const std::string& url = NativeBridge::IsAndroid()  ? config.privacy_policy_url_android
                           : NativeBridge::IsIPhone() ? config.privacy_policy_url_ios
                                                      : config.privacy_policy_url;
  if (phone && !url.empty()) {
    NativeBridge::OpenUrl(url);
    return;
  }
  if (auto* browser = world().find_service<engine::Browser>()) {
    if (!url.empty() && browser->open_url(url)) return;
    if (browser->open_shipped_page(kShippedPrivacyPage)) return;
  }
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Privacy);
}

}  // namespace wordwheel
