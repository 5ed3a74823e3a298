// The settings dialog as the player opens it from the home screen: the knobs follow the stored
// switches, the sound switch's tap is heard before it turns sound off (and silent before it turns
// sound on), music follows its switch at once, how-to-play, close and the privacy policy.
#include "src/screens/settings_scene.h"

#include "src/services/app_config.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

class SettingsTest : public PanelFixture {
 protected:
  // Platform and switches must be in place before Start(). The run of 1.5 s brings the game to the
  // home screen, whose button is then tapped. A failed ASSERT here returns only from this helper,
  // so the calling test goes on after it.
  void OpenSettings(RuntimePlatform platform = RuntimePlatform::Other) {
    application.platform = platform;
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    native.Clear();
    TapAndWait("Home/GameBtns/OpenSettings");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  }
  // The knob's place tells the state: x is 0.31 when the switch is on and -0.31 when it is off.
  float Knob(const std::string& switch_name) {
    return Find("Settings/Board/" + switch_name + "/Knob")->transform().local_position().x;
  }
};

TEST_F(SettingsTest, EachKnobShowsItsStoredSwitchWhenTheDialogOpens) {
  struct Case {
    int music, sound, notification;
    float music_x, sound_x, notification_x;
  };
  // The mixed rows make sure that no knob follows a neighbour's switch. The music value 2 in the
  // last row must show as off, so being on means exactly 1 and not merely something other than 0.
  for (const Case& c : {Case{1, 1, 1, 0.31f, 0.31f, 0.31f}, Case{0, 1, 0, -0.31f, 0.31f, -0.31f},
                        Case{2, 0, 1, -0.31f, -0.31f, 0.31f}}) {  // 2 is not on
    SCOPED_TRACE(::testing::Message() << c.music << c.sound << c.notification);
    // The stored switches are replaced before OpenSettings starts the game again, so each row
    // begins from its own three values only.
    settings.delete_all();
    settings.set_int("MusicSwitch", c.music);
    settings.set_int("SoundSwitch", c.sound);
    settings.set_int("Notification", c.notification);
    OpenSettings();
    EXPECT_FLOAT_EQ(Knob("MusicSwitch"), c.music_x);
    EXPECT_FLOAT_EQ(Knob("SoundSwitch"), c.sound_x);
    EXPECT_FLOAT_EQ(Knob("NotificationSwitch"), c.notification_x);
  }
}

TEST_F(SettingsTest, TheSoundSwitchsTapIsHeardBeforeSoundGoesOffAndSilentBeforeItComesOn) {
  OpenSettings();
  // The marks are taken after the dialog has opened, so the event and sound of opening it are not
  // counted.
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();

  Tap("Settings/Board/SoundSwitch");
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_EQ(PlayerOf(0)->volume(), 1.0f) << "the tap was played while sound was on";
  // The fallback of -1 tells a switch stored as 0 from one never stored. Together with the volume
  // of 1 above it shows the order inside the tap: the sound starts first, then the switch is
  // written.
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 0);
  EXPECT_FLOAT_EQ(Knob("SoundSwitch"), -0.31f);
  // Without this wait PlayerOf(0) could still find the player of the first tap, at full volume,
  // when the second is checked.
  RunSeconds(0.5);  // the tap has finished

  Tap("Settings/Board/SoundSwitch");
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_EQ(PlayerOf(0)->volume(), 0.0f) << "the tap was played while sound was still off";
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 1);
  EXPECT_FLOAT_EQ(Knob("SoundSwitch"), 0.31f);

  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_Sound", "Setting_Sound"}));
  // The silent tap is listed too: with sound off it is still played, only at volume 0.
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0, 0}));
}

TEST_F(SettingsTest, MusicFallsSilentAtOnceAndTheNotificationSwitchIsOnlyStored) {
  OpenSettings();
  // An ASSERT, as the player is dereferenced throughout the rest of the test.
  ASSERT_NE(PlayerOf(4), nullptr) << "the home screen's music plays";
  const std::size_t events = LogMark();

  Tap("Settings/Board/MusicSwitch");
  // Read straight after the tap with no wait, so a slow fade would fail. The player still exists
  // at volume 0: music is muted, not stopped, and the second tap brings it back to 1.
  EXPECT_EQ(PlayerOf(4)->volume(), 0.0f);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);
  EXPECT_FLOAT_EQ(Knob("MusicSwitch"), -0.31f);
  Tap("Settings/Board/MusicSwitch");
  EXPECT_EQ(PlayerOf(4)->volume(), 1.0f);
  EXPECT_FLOAT_EQ(Knob("MusicSwitch"), 0.31f);

  Tap("Settings/Board/NotificationSwitch");
  EXPECT_EQ(settings.get_int("Notification", -1), 0);
  EXPECT_FLOAT_EQ(Knob("NotificationSwitch"), -0.31f);
  // Checked again to show that the notification switch leaves the music alone.
  EXPECT_EQ(PlayerOf(4)->volume(), 1.0f);

  EXPECT_EQ(EventsSince(events),
            (std::vector<std::string>{"Setting_Music", "Setting_Music", "Setting_Notification"}));
}

TEST_F(SettingsTest, HowToPlayOpensOverTheSettingsAndCloseLeavesTheHomeScreen) {
  OpenSettings();
  std::size_t events = LogMark();
  std::size_t sounds = SoundMark();
  TapAndWait("Settings/Board/OpenExplanation");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
  // The dialog stays open beneath the explanation, which is why closing the explanation leads back
  // to it and not to Home.
  EXPECT_EQ(SceneManager::LastScene(), SceneName::Settings);
  EXPECT_EQ(TextOf("Explanation/Board/Title"), "Form a word!");
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_HowToPlay"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{5}));
  TapAndWait("Explanation/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);

  // New marks, so that the closing of the explanation is not counted with the closing of the
  // settings.
  events = LogMark();
  sounds = SoundMark();
  TapAndWait("Settings/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_CloseX"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));
}

TEST_F(SettingsTest, ThePrivacyPolicyOpensThePlatformsAddressAndNothingWithoutOne) {
  struct Case {
    RuntimePlatform platform;
    const char* android;
    const char* ios;
    std::vector<std::string> opened;
  };
  // Both addresses are filled in where possible, so a platform that picked the other one's would
  // be noticed. The last row shows that an empty Android address opens nothing and does not fall
  // back to the iOS one.
  const Case cases[] = {
      {RuntimePlatform::Android, "https://example.org/a", "https://example.org/i", {"https://example.org/a"}},
      {RuntimePlatform::IPhonePlayer, "https://example.org/a", "https://example.org/i", {"https://example.org/i"}},
      {RuntimePlatform::Other, "https://example.org/a", "https://example.org/i", {}},
      {RuntimePlatform::Android, "", "https://example.org/i", {}},  // the shipped, empty address
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.platform) << " " << c.android);
    settings.delete_all();
    AppConfig config;
    config.privacy_policy_url_android = c.android;
    config.privacy_policy_url_ios = c.ios;
    // config lives for one round of the loop only, so the binding is taken back before the round
    // ends. It has to be in place up to the tap, which is when the address is needed.
    AppConfig::Bind(&config);
    OpenSettings(c.platform);
    TapAndWait("Settings/Board/PrivacyPolicy");
    AppConfig::Bind(nullptr);
    // Compares the full list, so a second opening would fail as well. OpenSettings clears the
    // native record in each round, which keeps the earlier rounds out of it.
    EXPECT_EQ(native.opened_urls(), c.opened);
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  }
}

}  // namespace
}  // namespace wordwheel::testing
