// The settings dialog as the player opens it from the home screen: the sliders show the stored
// levels (zero for a switch that is off), a slider is dragged or tapped, the sound's tap is heard at
// the level chosen, music follows its slider as it moves, how-to-play, close and the privacy policy
// (in a browser or in the game).
#include "src/screens/settings_scene.h"

#include "engine/net/browser.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/core/access_settings.h"
#include "src/services/app_config.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

class SettingsTest : public PanelFixture {
 protected:
  // Stored settings have to be written before this call, since it starts the game and opens the
  // dialog from the home screen. It can be called again within one test to see a fresh start. A
  // failed ASSERT in here leaves only this helper, not the test that called it.
  void OpenSettings(RuntimePlatform platform = RuntimePlatform::Other) {
    application.platform = platform;
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    // Forgets what the start itself asked of the device, so a test sees only what follows from the
    // dialog.
    native.Clear();
    TapAndWait("Home/GameBtns/OpenSettings");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  }
  // The x is local to the knob's parent, the same space as the track's rect, which is why
  // KnobAlong can compare the two directly. The switches rest at -0.31 when off and 0.31 when on.
  float Knob(const std::string& switch_name) {
    return Find("Settings/Board/" + switch_name + "/Knob")->transform().local_position().x;
  }
  // Where along its track a slider's knob sits: 0 at the left stop, 1 at the right.
  float KnobAlong(const std::string& slider) {
    engine::GameObject* track = Find("Settings/Board/" + slider);
    const float x = Knob(slider);
    // The knob stops short of the track's ends by the inset. On a track from -2 to 2 with an inset
    // of 0.5 it travels from -1.5 to 1.5, so a knob at x = 0 gives (0 + 1.5) / 3 = 0.5.
    const float inset = track->get_component<engine::Slider>()->inset();
    const float left = track->transform().rect_min().x + inset;
    return (x - left) / (track->transform().rect_max().x - inset - left);
  }
  // The world point at `along` (0..1) of a slider's travel.
  engine::Vec2 OnTrack(const std::string& slider, float along) {
    // The inverse of KnobAlong, carried on into world space. Values outside 0..1 are not clamped:
    // on a track from -2 to 2 with an inset of 0.5, -0.5 gives -1.5 - 1.5 = -3, a point beyond the
    // track's edge, which is how a test drags past a stop.
    const engine::Transform& t = Find("Settings/Board/" + slider)->transform();
    const float inset = Find("Settings/Board/" + slider)->get_component<engine::Slider>()->inset();
    const float left = t.rect_min().x + inset;
    const float x = left + along * (t.rect_max().x - inset - left);
    return t.transform_point({x, 0, 0}).xy();
  }
  engine::Vec2 Px(engine::Vec2 world) { return input->camera().world_to_screen(world); }
  // A finger put down at `from` along the slider, moved to each point in turn (a frame each), let go.
  void Slide(const std::string& slider, float from, std::vector<float> through) {
    // Each change of the pointer gets a frame of its own, so the slider sees the press, the moves
    // and the release one after another. With no points to pass through this is a plain tap.
    pointer.press(Px(OnTrack(slider, from)));
    Step();
    for (float along : through) {
      pointer.move_to(Px(OnTrack(slider, along)));
      Step();
    }
    pointer.release();
    Step();
  }
  // Needs the music to have a player already; the test asserts that before its first call.
  float MusicVolume() { return PlayerOf(4)->volume(); }
};

TEST_F(SettingsTest, EachSliderShowsItsStoredLevelAndASwitchOffShowsZero) {
  // A level of -1 means the key is left unwritten, so the dialog has to fall back on its default.
  // The last three fields are what the knobs should show.
  struct Case {
    int music_switch;
    float music_level;
    int sound_switch;
    float sound_level;
    int notification;
    float music_at, sound_at, notification_x;
  };
  // In the second and third cases a level is stored beside a switch that is not on. The knob must
  // read zero there, not the stored 0.6 or 0.5.
  for (const Case& c : {Case{1, -1, 1, -1, 1, 1.0f, 1.0f, 0.31f},        // nothing stored yet: full
                        Case{1, 0.25f, 0, 0.6f, 0, 0.25f, 0.0f, -0.31f},  // a switch off reads zero
                        Case{2, 0.5f, 1, 0.75f, 1, 0.0f, 0.75f, 0.31f}}) {  // 2 is not on
    SCOPED_TRACE(::testing::Message() << c.music_switch << " " << c.music_level << " " << c.sound_switch);
    // Without this the levels of one case would still be stored in the next.
    settings.delete_all();
    settings.set_int("MusicSwitch", c.music_switch);
    if (c.music_level >= 0) settings.set_float("MusicLevel", c.music_level);
    settings.set_int("SoundSwitch", c.sound_switch);
    if (c.sound_level >= 0) settings.set_float("SoundLevel", c.sound_level);
    settings.set_int("Notification", c.notification);
    OpenSettings();
    EXPECT_NEAR(KnobAlong("MusicSlider"), c.music_at, 1e-4);
    EXPECT_NEAR(KnobAlong("SoundSlider"), c.sound_at, 1e-4);
    EXPECT_FLOAT_EQ(Knob("NotificationSwitch"), c.notification_x);
  }
}

TEST_F(SettingsTest, TheSoundSliderAtZeroIsTheSwitchOffAndItsTapIsHeardAtTheLevelChosen) {
  OpenSettings();
  // A sound plays at the slider's level times the level of its kind, so half the slider is
  // expected as 0.5 * tap_level below, not as a bare 0.5.
  const float tap_level = AudioManager::KindLevel(AudioManager::KindOf(0));
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();

  // The last point lies left of the track, and the knob must stay at the stop instead of following
  // the finger.
  Slide("SoundSlider", 1.0f, {0.6f, 0.2f, -0.5f});  // dragged past the left end
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 0);
  EXPECT_NEAR(KnobAlong("SoundSlider"), 0.0f, 1e-4);
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_EQ(PlayerOf(0)->volume(), 0.0f) << "the tap is silent at zero";
  RunSeconds(0.5);

  Slide("SoundSlider", 0.5f, {});  // a tap on the track: the knob jumps there
  EXPECT_EQ(settings.get_int("SoundSwitch", -1), 1);
  EXPECT_NEAR(settings.get_float("SoundLevel", -1), 0.5f, 0.01f);
  EXPECT_NEAR(KnobAlong("SoundSlider"), 0.5f, 0.01f);
  ASSERT_NE(PlayerOf(0), nullptr);
  EXPECT_NEAR(PlayerOf(0)->volume(), 0.5f * tap_level, 0.01f);

  // One entry for each gesture, not for each move: the drag through three points counts once, the
  // tap on the track once. The tap sound is started both times, even at volume zero.
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Setting_Sound", "Setting_Sound"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0, 0}));
}

TEST_F(SettingsTest, MusicFollowsItsSliderAsItMovesAndTheNotificationSwitchIsOnlyStored) {
  OpenSettings();
  ASSERT_NE(PlayerOf(4), nullptr) << "the home screen's music plays";
  // The music has a level of its own, so the volume with the slider at full is measured here and
  // the later checks are fractions of it.
  const float full = MusicVolume();
  ASSERT_GT(full, 0.0f);
  const std::size_t events = LogMark();

  // Spelled out instead of using Slide, because the volume and the event log are checked while the
  // finger is still down.
  pointer.press(Px(OnTrack("MusicSlider", 1.0f)));
  Step();
  pointer.move_to(Px(OnTrack("MusicSlider", 0.5f)));
  Step();
  EXPECT_NEAR(MusicVolume(), 0.5f * full, 0.01f) << "while the finger is still down";
  // The volume changes during the drag, but the event waits for the release.
  EXPECT_TRUE(EventsSince(events).empty());
  pointer.move_to(Px(OnTrack("MusicSlider", 0.0f)));
  Step();
  pointer.release();
  Step();
  EXPECT_EQ(MusicVolume(), 0.0f);
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 0);

  // Tapping the right end must turn the switch back on as well as restore the level.
  Slide("MusicSlider", 1.0f, {});
  EXPECT_EQ(settings.get_int("MusicSwitch", -1), 1);
  EXPECT_NEAR(MusicVolume(), full, 1e-4);
  EXPECT_NEAR(KnobAlong("MusicSlider"), 1.0f, 1e-4);

  Tap("Settings/Board/NotificationSwitch");
  EXPECT_EQ(settings.get_int("Notification", -1), 0);
  EXPECT_FLOAT_EQ(Knob("NotificationSwitch"), -0.31f);
  // The notification switch must leave the music as it was.
  EXPECT_NEAR(MusicVolume(), full, 1e-4);

  EXPECT_EQ(EventsSince(events),
            (std::vector<std::string>{"Setting_Music", "Setting_Music", "Setting_Notification"}));
}

// The reader's text size: a tap stores it, frames the chosen button, and the texts behind and on
// the dialog grow at once (and shrink back).
TEST_F(SettingsTest, TheTextSizeChoicesStoreTheSizeFrameTheChoiceAndGrowTheTextsAtOnce) {
  OpenSettings();
  const engine::Text* label = Find("Settings/Board/MusicSliderLabel")->get_component<engine::Text>();
  // The size the text was really fitted to, taken before any choice, serves as the base for the
  // three factors.
  const float normal = label->fitted().font_size;
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();
  auto mark_x = [&] { return Find("Settings/Board/TextSizeMark")->transform().anchored_position().x; };
  auto choice_x = [&](const char* name) {
    return Find(std::string("Settings/Board/TextSize") + name)->transform().anchored_position().x;
  };
  EXPECT_FLOAT_EQ(mark_x(), choice_x("Normal"));

  struct Case {
    const char* button;
    int stored;
    float grown;
  };
  // Normal comes last because the dialog opens on it: in this order each tap changes the size, and
  // the last one shows the texts shrinking back.
  for (const Case& c : {Case{"Larger", 2, 1.5f}, Case{"Large", 1, 1.25f}, Case{"Normal", 0, 1.0f}}) {
    SCOPED_TRACE(c.button);
    Tap(std::string("Settings/Board/TextSize") + c.button);
    Step();
    EXPECT_EQ(settings.get_int("TextSize", -1), c.stored);
    EXPECT_FLOAT_EQ(mark_x(), choice_x(c.button));
    // The factor applies to the normal size, not to the size before. A label of 20 goes to 30,
    // then 25, then 20, and the factors never multiply up.
    EXPECT_NEAR(label->fitted().font_size, normal * c.grown, 1e-3f);
  }
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>(3, "Setting_TextSize")));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>(3, 0)));

  // A stored size is there at the next start.
  settings.set_int("TextSize", 2);
  OpenSettings();
  EXPECT_FLOAT_EQ(mark_x(), choice_x("Larger"));
  // Looked up anew, because the game has been started again since the first label was found.
  EXPECT_NEAR(Find("Settings/Board/MusicSliderLabel")->get_component<engine::Text>()->fitted().font_size,
              normal * 1.5f, 1e-3f);
}

// Until the player chooses, the switch shows the device's wish (a browser's prefers-reduced-motion)
// and follows it; once chosen, the choice holds whatever the device says.
TEST_F(SettingsTest, TheReduceMotionSwitchFollowsTheDevicesWishUntilThePlayerChooses) {
  OpenSettings();
  EXPECT_FLOAT_EQ(Knob("ReduceMotionSwitch"), -0.31f);
  AccessSettings::SetDeviceReducesMotion(true);
  Step();
  EXPECT_FLOAT_EQ(Knob("ReduceMotionSwitch"), 0.31f) << "the open dialog follows the device";
  EXPECT_TRUE(AccessSettings::ReduceMotion());
  // Following the device must not write the key: a stored value counts as the player's choice and
  // would end the following.
  EXPECT_FALSE(settings.has_key("ReduceMotion"));

  const std::size_t events = LogMark();
  // The switch shows on only because of the device, so the tap turns it off and stores 0 as an
  // explicit choice.
  Tap("Settings/Board/ReduceMotionSwitch");
  EXPECT_EQ(settings.get_int("ReduceMotion", -1), 0);
  EXPECT_FLOAT_EQ(Knob("ReduceMotionSwitch"), -0.31f);
  // The device already asked for less motion, so the wish is taken back first; the second call is
  // then a real change that the stored choice has to withstand.
  AccessSettings::SetDeviceReducesMotion(false);
  AccessSettings::SetDeviceReducesMotion(true);
  Step();
  EXPECT_FALSE(AccessSettings::ReduceMotion()) << "the player's choice holds";
  EXPECT_FLOAT_EQ(Knob("ReduceMotionSwitch"), -0.31f);
  Tap("Settings/Board/ReduceMotionSwitch");
  EXPECT_EQ(settings.get_int("ReduceMotion", -1), 1);
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>(2, "Setting_ReduceMotion")));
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
  // Opening the page plays sound 5, and closing the dialog further down plays sound 1.
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{5}));
  TapAndWait("Explanation/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);

  // Marked again, so what the page logged or played on its way out is not counted with the
  // dialog's own close.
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
    // Noted before the answer, so a refused address is in the list too and the order of the
    // attempts can be checked.
    opened.push_back(std::string(url));
    return takes_urls;
  }
  bool open_shipped_page(std::string_view name) override {
    // The prefix keeps shipped pages apart from addresses in the one list.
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
    // Settings stays current when the policy went to the device or a browser; Privacy means the
    // game shows it itself.
    SceneName shown;
  };
  const std::vector<std::string> none;
  // A phone hands its address to the device, and without one shows the page in the game. Elsewhere
  // the browser is tried with the address, then with the shipped page, and the game's own page
  // comes last. With no browser the address goes unused, even though one is set.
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
    // The addresses of the other platforms are filled with wrong ones, so reading the wrong field
    // would show up in the opened lists.
    config.privacy_policy_url_ios = c.platform == RuntimePlatform::IPhonePlayer ? c.address : "https://wrong.example/i";
    config.privacy_policy_url = c.platform == RuntimePlatform::Other ? c.address : "https://wrong.example/d";
    // Bound by pointer to a local, so it is unbound again below before the config goes out of
    // scope.
    AppConfig::Bind(&config);
    FakeBrowser browser;
    browser.takes_urls = c.browser != Browser::Refusing;
    browser.has_pages = c.browser != Browser::WithoutPages;
    OpenSettings(c.platform);
    // Provided only once the dialog is open, so the browser has to be looked up at the tap; a
    // dialog that asked for it while opening would find none.
    if (c.browser != Browser::None) world->provide<engine::Browser>(browser);
    TapAndWait("Settings/Board/PrivacyPolicy");
    AppConfig::Bind(nullptr);
    EXPECT_EQ(native.opened_urls(), c.native_opened);
    EXPECT_EQ(browser.opened, c.browser_opened);
    EXPECT_EQ(SceneManager::CurrentScene(), c.shown);
    if (c.shown == SceneName::Privacy) {
      EXPECT_EQ(TextOf("Privacy/Board/Title"), "Privacy");
      TapAndWait("Privacy/Board/Close");
      // The page was opened over the dialog, so closing it must bring the dialog back.
      EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
    }
  }
}

}  // namespace
}  // namespace wordwheel::testing
