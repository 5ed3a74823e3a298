// The settings dialog as the player opens it from the home screen: the knobs follow the stored
// switches, the sound switch's tap is heard before it turns sound off (and silent before it turns
// sound on), music follows its switch at once, how-to-play, close and the privacy policy (in a
// browser or in the game).
#include "src/screens/settings_scene.h"

#include "engine/net/browser.h"
#include "src/services/app_config.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

class SettingsTest : public PanelFixture {
 protected:
  void OpenSettings(RuntimePlatform platform = RuntimePlatform::Other) {
    application.platform = platform;
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    native.Clear();
    TapAndWait("Home/GameBtns/OpenSettings");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  }
  float Knob(const std::string& switch_name) {
    return Find("Settings/Board/" + switch_name + "/Knob")->transform().local_position().x;
  }
};

TEST_F(SettingsTest, EachKnobShowsItsStoredSwitchWhenTheDialogOpens) {
  struct Case {
    int music, sound, notification;
    float music_x, sound_x, notification_x;
  };
  for (const Case& c : {Case{1, 1, 1, 0.31f, 0.31f, 0.31f}, Case{0, 1, 0, -0.31f, 0.31f, -0.31f},
                        Case{2, 0, 1, -0.31f, -0.31f, 0.31f}}) {  // 2 is not on
    SCOPED_TRACE(::testing::Message() << c.music << c.sound << c.notification);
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
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();

  Tap("Settings/Board/SoundSwitch");
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_EQ(PlayerOf(0)->volume(), 1.0f) << "the tap was played while sound was on";
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 0);
  EXPECT_FLOAT_EQ(Knob("SoundSwitch"), -0.31f);
  RunSeconds(0.5);  // the tap has finished

  Tap("Settings/Board/SoundSwitch");
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_EQ(PlayerOf(0)->volume(), 0.0f) << "the tap was played while sound was still off";
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 1);
  EXPECT_FLOAT_EQ(Knob("SoundSwitch"), 0.31f);

  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_Sound", "Setting_Sound"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0, 0}));
}

TEST_F(SettingsTest, MusicFallsSilentAtOnceAndTheNotificationSwitchIsOnlyStored) {
  OpenSettings();
  ASSERT_NE(PlayerOf(4), nullptr) << "the home screen's music plays";
  const std::size_t events = LogMark();

  Tap("Settings/Board/MusicSwitch");
  EXPECT_EQ(PlayerOf(4)->volume(), 0.0f);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);
  EXPECT_FLOAT_EQ(Knob("MusicSwitch"), -0.31f);
  Tap("Settings/Board/MusicSwitch");
  EXPECT_EQ(PlayerOf(4)->volume(), 1.0f);
  EXPECT_FLOAT_EQ(Knob("MusicSwitch"), 0.31f);

  Tap("Settings/Board/NotificationSwitch");
  EXPECT_EQ(settings.get_int("Notification", -1), 0);
  EXPECT_FLOAT_EQ(Knob("NotificationSwitch"), -0.31f);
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
  EXPECT_EQ(SceneManager::LastScene(), SceneName::Settings);
  EXPECT_EQ(TextOf("Explanation/Board/Title"), "Form a word!");
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_HowToPlay"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{5}));
  TapAndWait("Explanation/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);

  events = LogMark();
  sounds = SoundMark();
  TapAndWait("Settings/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_CloseX"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));
}

// A browser as a front end provides one: it takes what it is told to take, and says what it got.
class FakeBrowser : public engine::Browser {
 public:
  bool open_url(std::string_view url) override {
    opened.push_back(std::string(url));
    return takes_urls;
  }
  bool open_shipped_page(std::string_view name) override {
    opened.push_back("shipped:" + std::string(name));
    return has_pages;
  }
  bool takes_urls = true;
  bool has_pages = true;
  std::vector<std::string> opened;
};

TEST_F(SettingsTest, ThePrivacyPolicyOpensThePublishersAddressElseTheShippedPageInABrowserElseInTheGame) {
  enum class Browser { None, Working, Refusing, WithoutPages };
  struct Case {
    const char* what;
    RuntimePlatform platform;
    const char* address;  // the platform's: url_android, url_ios or url
    Browser browser;
    std::vector<std::string> native_opened, browser_opened;
    SceneName shown;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"android's address", RuntimePlatform::Android, "https://example.org/a", Browser::None,
       {"https://example.org/a"}, none, SceneName::Settings},
      {"iphone's address", RuntimePlatform::IPhonePlayer, "https://example.org/i", Browser::None,
       {"https://example.org/i"}, none, SceneName::Settings},
      {"a phone without one", RuntimePlatform::Android, "", Browser::None, none, none, SceneName::Privacy},
      {"the desktop's address", RuntimePlatform::Other, "https://example.org/d", Browser::Working, none,
       {"https://example.org/d"}, SceneName::Settings},
      {"the desktop without one", RuntimePlatform::Other, "", Browser::Working, none, {"shipped:privacy.html"},
       SceneName::Settings},
      {"an address the browser refuses", RuntimePlatform::Other, "ftp://example.org/d", Browser::Refusing, none,
       {"ftp://example.org/d", "shipped:privacy.html"}, SceneName::Settings},
      {"a browser without the page", RuntimePlatform::Other, "", Browser::WithoutPages, none,
       {"shipped:privacy.html"}, SceneName::Privacy},
      {"no browser", RuntimePlatform::Other, "https://example.org/d", Browser::None, none, none, SceneName::Privacy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.delete_all();
    AppConfig config;
    // Each platform reads its own address only.
    config.privacy_policy_url_android = c.platform == RuntimePlatform::Android ? c.address : "https://wrong.example/a";
    config.privacy_policy_url_ios = c.platform == RuntimePlatform::IPhonePlayer ? c.address : "https://wrong.example/i";
    config.privacy_policy_url = c.platform == RuntimePlatform::Other ? c.address : "https://wrong.example/d";
    AppConfig::Bind(&config);
    FakeBrowser browser;
    browser.takes_urls = c.browser != Browser::Refusing;
    browser.has_pages = c.browser != Browser::WithoutPages;
    OpenSettings(c.platform);
    if (c.browser != Browser::None) world->provide<engine::Browser>(browser);
    TapAndWait("Settings/Board/PrivacyPolicy");
    AppConfig::Bind(nullptr);
    EXPECT_EQ(native.opened_urls(), c.native_opened);
    EXPECT_EQ(browser.opened, c.browser_opened);
    EXPECT_EQ(SceneManager::CurrentScene(), c.shown);
    if (c.shown == SceneName::Privacy) {
      EXPECT_EQ(TextOf("Privacy/Board/Title"), "Privacy");
      TapAndWait("Privacy/Board/Close");
      EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
    }
  }
}

}  // namespace
}  // namespace wordwheel::testing
