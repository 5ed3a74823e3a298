/*
 * Connects the settings dialog's controls to the stored audio and accessibility settings. Each
 * handler writes to AudioManager or AccessSettings, and the switches and the text size then redraw
 * from what is stored, so the dialog keeps no copy of a setting. Enabling the dialog connects the
 * sliders once, places all marks and listens for outside changes until it is disabled. Other
 * dialogs open and close through SceneManager, which keeps the order of the panels.
 */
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

// Moves the knob along x only; y and z stay as the layout set them. An unset handle is ignored.
void PlaceKnob(const engine::Handle<engine::GameObject>& knob, bool on) {
  engine::GameObject* o = knob.get();
  if (!o) return;
  engine::Vec3 at = o->transform().local_position();
  at.x = on ? SettingsScene::kKnobOnX : SettingsScene::kKnobOffX;
  o->transform().set_local_position(at);
}

}  // namespace

void SettingsScene::on_enable() {
  ConnectSliders();
  PlaceKnobs();
  MarkTextSize();
  // The device's wish may change while the dialog is open (a browser's setting).
  access_changed_ = AccessSettings::Changed.subscribe([this] {
    // Only the reduced motion knob and the text size mark are refreshed, so a slider being dragged
    // is not disturbed.
    PlaceKnob(Tran_ReduceMotion, AccessSettings::ReduceMotion());
    MarkTextSize();
  });
}

// The callback holds a bare this, so the subscription must not outlast the time the dialog is
// enabled.
void SettingsScene::on_disable() { access_changed_.reset(); }

void SettingsScene::ConnectSliders() {
  // Runs on every enable, but the callbacks stay on the sliders, so they are set only the first
  // time.
  if (sliders_connected_) return;
  sliders_connected_ = true;
  // The sliders hold these callbacks, so they capture a handle and do nothing once the dialog is
  // gone.
  engine::Handle<SettingsScene> self(*this);
  // Turns a member function into a slider callback: the outer call binds the method, and the inner
  // one looks the dialog up again at each event.
  auto call = [self](void (SettingsScene::*method)(float)) {
    return [self, method](float level) {
      if (SettingsScene* s = self.get()) (s->*method)(level);
    };
  };
  if (engine::Slider* music = MusicSlider.get()) {
    music->on_value_changed = call(&SettingsScene::MusicMoved);
    music->on_released = call(&SettingsScene::MusicReleased);
  }
  if (engine::Slider* sound = SoundSlider.get()) {
    sound->on_value_changed = call(&SettingsScene::SoundMoved);
    sound->on_released = call(&SettingsScene::SoundReleased);
  }
}

void SettingsScene::PlaceKnobs() {
  if (engine::Slider* music = MusicSlider.get()) music->set_value(AudioManager::MusicVolume());
  if (engine::Slider* sound = SoundSlider.get()) sound->set_value(AudioManager::SoundVolume());
  PlaceKnob(Tran_Notification, AudioManager::Notification());
  PlaceKnob(Tran_ReduceMotion, AccessSettings::ReduceMotion());
}

void SettingsScene::MarkTextSize() {
  engine::GameObject* mark = Tran_TextSizeMark.get();
  // The stored size is used directly as an index, so it must stay below kTextSizeCount.
  const engine::GameObject* chosen = Array_TextSize[static_cast<std::size_t>(AccessSettings::TextSize())].get();
  if (!mark || !chosen) return;
  mark->transform().set_anchored_position(
      {chosen->transform().anchored_position().x, mark->transform().anchored_position().y});
}

void SettingsScene::MusicMoved(float level) { AudioManager::SetMusicVolume(level); }

void SettingsScene::MusicReleased(float level) {
  ZunGA::Event(events::Setting_Music);
  AudioManager::SetMusicVolume(level);
  AudioManager::PlaySound(kTapSound, false);
}

void SettingsScene::SoundMoved(float level) { AudioManager::SetSoundVolume(level); }

void SettingsScene::SoundReleased(float level) {
  ZunGA::Event(events::Setting_Sound);
  // Must come before PlaySound, or the tap would be heard at the previous level.
  AudioManager::SetSoundVolume(level);
  AudioManager::PlaySound(kTapSound, false);
}

void SettingsScene::NotificationSwitch() {
  ZunGA::Event(events::Setting_Notification);
  AudioManager::PlaySound(kTapSound, false);
  AudioManager::SetNotification(!AudioManager::Notification());
  PlaceKnobs();
}

void SettingsScene::ReduceMotionSwitch() {
  ZunGA::Event(events::Setting_ReduceMotion);
  AudioManager::PlaySound(kTapSound, false);
  // Inverts the value in force, which may be the device's wish: if the device asks for reduced
  // motion and the player has chosen nothing, the first press turns it off.
  AccessSettings::SetReduceMotion(!AccessSettings::ReduceMotion());
  PlaceKnobs();
}

void SettingsScene::ChooseTextSize(int size) {
  ZunGA::Event(events::Setting_TextSize);
  AudioManager::PlaySound(kTapSound, false);
  AccessSettings::SetTextSize(size);
  // Reads the size back from AccessSettings instead of using the argument, so the bar shows what
  // was stored.
  MarkTextSize();
}

void SettingsScene::OpenExplanation() {
  ZunGA::Event(events::Setting_HowToPlay);
  AudioManager::PlaySound(kDialogSound, false);
  // Settings is not closed first, so it stays on the open list beneath the new dialog and is
  // current again when that one closes.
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

// Tries the possible places in turn and stops at the first that takes the page. With an empty
// address on a phone, the native call and open_url are both skipped, leaving the shipped page and
// then the in-game panel.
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
    // A false result from open_url is not final; the shipped page is tried next.
    if (!url.empty() && browser->open_url(url)) return;
    if (browser->open_shipped_page(kShippedPrivacyPage)) return;
  }
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Privacy);
}

}  // namespace wordwheel
