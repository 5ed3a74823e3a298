#pragma once
// SettingsScene: the settings dialog (panel Settings), opened from the home screen and from the
// pause menu.
//
// Three switches over the stored audio switches (AudioManager): music, sound and notification.
// Each time the dialog becomes active, and after every switch, each knob sits at local x +0.31
// when its switch is on and -0.31 when it is off. A switch reports its event and plays the tap
// sound before it changes, so turning sound off is heard and turning it on is silent.
//
//   SoundSwitch          "Setting_Sound", 0, inverts "SoundSwitch"
//   MusicSwitch          "Setting_Music", 0, inverts "MusicSwitch" (music follows at once)
//   NotificationSwitch   "Setting_Notification", 0, inverts "Notification"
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
#include "engine/core/handle.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class SettingsScene : public DialogCtrl {
 public:
  static constexpr float kKnobOnX = 0.31f;
  static constexpr float kKnobOffX = -0.31f;
  static constexpr const char* kShippedPrivacyPage = "privacy.html";

  engine::Handle<engine::GameObject> Tran_MusicSwitch;
  engine::Handle<engine::GameObject> Tran_SoundSwitch;
  engine::Handle<engine::GameObject> Tran_Notification;

  void SoundSwitch();
  void MusicSwitch();
  void NotificationSwitch();
  void OpenExplanation();
  void OpenLicences();
  void Close();
  void PrivacyPolicy();

 protected:
  void on_enable() override;

 private:
  void PlaceKnobs();
};

}  // namespace wordwheel
