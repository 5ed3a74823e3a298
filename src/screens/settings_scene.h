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
//   PrivacyPolicy        opens the privacy-policy page of the platform (publisher settings
//                        "privacy_policy"); nothing on the desktop or while the address is empty
#include "engine/core/handle.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class SettingsScene : public DialogCtrl {
 public:
  static constexpr float kKnobOnX = 0.31f;
  static constexpr float kKnobOffX = -0.31f;

  engine::Handle<engine::GameObject> Tran_MusicSwitch;
  engine::Handle<engine::GameObject> Tran_SoundSwitch;
  engine::Handle<engine::GameObject> Tran_Notification;

  void SoundSwitch();
  void MusicSwitch();
  void NotificationSwitch();
  void OpenExplanation();
  void Close();
  void PrivacyPolicy();

 protected:
  void on_enable() override;

 private:
  void PlaceKnobs();
};

}  // namespace wordwheel
