#pragma once
// SettingsScene: the settings dialog (panel Settings), opened from the home screen and from the
// pause menu.
//
// Two sliders over the music's and the sound's levels (AudioManager::MusicVolume / SoundVolume: a
// slider at zero is its stored switch off), switches over the stored notification switch and the
// reader's reduced motion (AccessSettings), and a choice of the text size. Each time the dialog
// becomes active the sliders show the stored levels, and the knob of a switch sits at local x +0.31
// when it is on and -0.31 when it is off. The music follows its slider while
// it moves; the sound's level is stored as it moves, and when the slider is let go the tap is played
// at the new level, so the player hears what was chosen. A slider reports its event when let go.
//
//   SoundSlider          "Setting_Sound", 0 (at the chosen level), stores "SoundSwitch"/"SoundLevel"
//   MusicSlider          "Setting_Music", 0, stores "MusicSwitch"/"MusicLevel" (music follows at once)
//   NotificationSwitch   "Setting_Notification", 0, inverts "Notification"
//   ReduceMotionSwitch   "Setting_ReduceMotion", 0, inverts the reduced motion (AccessSettings);
//                        until the player chooses, the knob shows the device's wish
//   ChooseTextSize(n)    "Setting_TextSize", 0, stores the text size n (Normal, Large, Larger);
//                        a bar (Tran_TextSizeMark) stands under the chosen size's button
//   OpenExplanation      "Setting_HowToPlay", 5, opens how-to-play over the settings (all pages)
//   Close                "Setting_CloseX", 1, closes
//   OpenLicences         5, opens the licences over the settings
//   PrivacyPolicy        opens the privacy page: the publisher's address for the platform where it
//                        sets one ("privacy_policy": url_android, url_ios, url for the desktop and the
//                        browser build), in the system's browser (the native layer on a phone, the
//                        world's engine::Browser elsewhere); otherwise the page shipped with the
//                        game, in the browser where the front end has one (the desktop's
//                        pages/privacy.html, the page beside the browser build's); and where no
//                        browser takes it (headless, a phone without an address), the same page
//                        over the settings, in the game
#include <array>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"
#include "src/core/access_settings.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class SettingsScene : public DialogCtrl {
 public:
  static constexpr float kKnobOnX = 0.31f;
  static constexpr float kKnobOffX = -0.31f;
  static constexpr const char* kShippedPrivacyPage = "privacy.html";

  engine::Handle<engine::Slider> MusicSlider;
  engine::Handle<engine::Slider> SoundSlider;
  engine::Handle<engine::GameObject> Tran_Notification;
  engine::Handle<engine::GameObject> Tran_ReduceMotion;
  // The text size's choices, Normal first, and the bar that marks the chosen one.
  std::array<engine::Handle<engine::GameObject>, AccessSettings::kTextSizeCount> Array_TextSize;
  engine::Handle<engine::GameObject> Tran_TextSizeMark;

  // What the sliders do as they move and when they are let go.
  void MusicMoved(float level);
  void MusicReleased(float level);
  void SoundMoved(float level);
  void SoundReleased(float level);
  void NotificationSwitch();
  void ReduceMotionSwitch();
  void ChooseTextSize(int size);
  void OpenExplanation();
  void OpenLicences();
  void Close();
  void PrivacyPolicy();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void PlaceKnobs();
  void MarkTextSize();
  engine::Subscription access_changed_;
  void ConnectSliders();
  bool sliders_connected_ = false;
};

}  // namespace wordwheel
