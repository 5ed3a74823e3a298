// The rate-us dialog and the review prompt, opened and tapped through as a player does.
#include "src/screens/rate_us_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/scene_manager.h"
#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/social/feedback_mail.h"
#include "src/screens/ocean_item.h"
#include "src/screens/ocean_tip_scene.h"
#include "tests/src/services/bridge/native_call_printer.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

// The helpers look objects up by scene path, so most checks are made on what the player would see,
// and rate() is used where the scene's own fields matter. They need a started game, since
// SceneManager::instance is dereferenced without a check.
class RateUsTest : public GameFixture {
 protected:
  // The platform is set before Start() so that start-up already runs on it. The one-second run
  // lets start-up make its native calls, and Clear() then drops them, so a later check on native
  // sees what the test itself caused.
  void StartOn(RuntimePlatform platform) {
    application.platform = platform;
    Start();
    RunSeconds(1);
    native.Clear();
  }
  // The half second outlasts the short spell after an open in which touches are swallowed, so a
  // Tap right after Open() reaches the dialog.
  void Open() {
    SceneManager::instance->OpenScene(SceneName::RateUs);
    RunSeconds(0.5);
  }
  RateUsScene& rate() { return *SceneManager::instance->PanelAs<RateUsScene>(SceneName::RateUs); }
  // False for a missing object as well as for a hidden one, including an object hidden through its
  // parent. A mistyped path therefore satisfies EXPECT_FALSE, which is why the tests also expect
  // the same paths to be active at other moments.
  bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->active_in_hierarchy();
  }
  // Gives only the number of lit stars, not which ones. The test that chooses a star checks each
  // index as well, since three lit stars could otherwise be the wrong three.
  int LitStars() {
    int lit = 0;
    for (int i = 0; i < 5; ++i) lit += Active("RateUs/o1/Stars/Star" + std::to_string(i)) ? 1 : 0;
    return lit;
  }
  // Asks the button itself rather than tapping it, so the question changes nothing. The object
  // must exist, as the result of Find is dereferenced directly.
  bool SubmitEnabled() { return Find("RateUs/o1/Submit")->get_component<engine::Button>()->interactable(); }
};

TEST_F(RateUsTest, OpeningShowsTheStarBoardWithNothingChosenAndMarksTheDialogShown) {
  StartOn(RuntimePlatform::Other);
  Open();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::RateUs);
  EXPECT_EQ(PlayerPrefs::GetInt(RateUsScene::kRateUsKey), 1);
  EXPECT_TRUE(Active("RateUs/o1"));
  EXPECT_TRUE(Active("RateUs/o1/ani"));
  EXPECT_EQ(LitStars(), 0);
  EXPECT_FALSE(SubmitEnabled());
  // startCount is the zero-based index of the chosen star, so 0 already means the first star and
  // -1 is needed for no choice.
  EXPECT_EQ(rate().startCount, -1);
  EXPECT_EQ(rate().stars.size(), 5u);
  EXPECT_EQ(rate().starsBGs.size(), 5u);

  Tap("RateUs/o1/Submit");  // not interactable yet
  // HasKey is stricter than reading the value: a stored 0 would also fail here, so the ignored tap
  // must not have written the key at all.
  EXPECT_FALSE(PlayerPrefs::HasKey(RateUsScene::kHasRateKey));
  EXPECT_TRUE(Active("RateUs/o1"));
}

TEST_F(RateUsTest, ChoosingAStarLightsItAndThoseBeforeItAndEnablesSubmit) {
  StartOn(RuntimePlatform::Other);
  Open();
  Tap("RateUs/o1/StarsBG/StarBG2");
  EXPECT_EQ(LitStars(), 3);
  // Star indices start at 0, so tapping StarBG2 lights 0, 1 and 2, which makes three, and leaves 3
  // and 4 dark.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Active("RateUs/o1/Stars/Star" + std::to_string(i)), i <= 2) << i;
  EXPECT_TRUE(SubmitEnabled());
  EXPECT_FALSE(Active("RateUs/o1/ani"));
  Tap("RateUs/o1/StarsBG/StarBG0");  // a lower choice: the lit stars follow, through the lit ones
  EXPECT_EQ(LitStars(), 1);
  // One star is lit while the field holds 0: the number of lit stars is startCount + 1.
  EXPECT_EQ(rate().startCount, 0);
}

TEST_F(RateUsTest, FiveStarsLeadToTheStoreRequestAndFewerToTheFeedbackRequest) {
  // The five choices run as five separate games. Wiping the settings first matters because the
  // has-rated key written in one round would otherwise satisfy the check in the next.
  for (int star = 0; star < 5; ++star) {
    settings.delete_all();
    StartOn(RuntimePlatform::Other);
    Open();
    Tap("RateUs/o1/StarsBG/StarBG" + std::to_string(star));
    Tap("RateUs/o1/Submit");
    RunSeconds(0.3);
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsScene::kHasRateKey), 1) << star;
    EXPECT_FALSE(Active("RateUs/o1")) << star;
    // Index 4 is the fifth star. Indices 0 to 3, that is one to four stars, take the feedback
    // board o3 instead of the store board o2.
    const bool five = star == 4;
    EXPECT_EQ(Active("RateUs/o2"), five) << star;
    EXPECT_EQ(Active("RateUs/o3"), !five) << star;
    engine::GameObject* shown = Find(five ? "RateUs/o2" : "RateUs/o3");
    // Compares addresses: Tran_Board must point at the very board now shown, not still at the star
    // board o1 that was just hidden.
    EXPECT_EQ(rate().Tran_Board.get(), shown);
    // A loose bound. It tells a grown board from one left near zero size and does not fix the
    // final scale.
    EXPECT_GT(shown->transform().local_scale().x, 0.5f) << "the board popped up";
    if (five) {
      EXPECT_EQ(Find("RateUs/o2/rateText")->get_component<engine::Text>()->text(),
                " Give us a 5-star on store? ");
    }
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::RateUs) << "the dialog stays open";
  }
}

// Anything kept from the first showing would appear in the second. StarBG3 leaves four stars lit,
// index 3 chosen and Submit enabled, so the checks after reopening fail unless opening or closing
// puts the board back.
TEST_F(RateUsTest, OpeningAgainStartsFromNoChoice) {
  StartOn(RuntimePlatform::Other);
  Open();
  Tap("RateUs/o1/StarsBG/StarBG3");
  Tap("RateUs/o1/Close");
  RunSeconds(0.5);
  EXPECT_NE(SceneManager::CurrentScene(), SceneName::RateUs);
  Open();
  EXPECT_EQ(LitStars(), 0);
  EXPECT_EQ(rate().startCount, -1);
  EXPECT_FALSE(SubmitEnabled());
  EXPECT_TRUE(Active("RateUs/o1/ani"));
}

TEST_F(RateUsTest, TheStoreRequestOpensTheReviewPageAndCloses) {
  StartOn(RuntimePlatform::Android);
  Open();
  Tap("RateUs/o1/StarsBG/StarBG4");
  Tap("RateUs/o1/Submit");
  RunSeconds(0.3);
  Tap("RateUs/o2/Rate");
  RunSeconds(0.5);
  // ASSERT rather than EXPECT, because the next check reads element 0 and an empty list must end
  // the test first. The exact count also fails if one tap asks for the review twice.
  ASSERT_EQ(native.CallsTo("ReviewApp").size(), 1u);
  EXPECT_EQ(native.CallsTo("ReviewApp")[0], (NativeCall{NativeCall::Kind::JavaStatic,
                                                        std::string(java::kZunAndroid),
                                                        "ReviewApp",
                                                        {std::string("com.android.vending")}}));
  EXPECT_NE(SceneManager::CurrentScene(), SceneName::RateUs);
}

TEST_F(RateUsTest, TheFeedbackMailOnAndroidIsAnIntentNamingPackageVersionAndDevice) {
  AppConfig config;
  config.feedback_address = "help@example.org";
  // Bind is given the address of a local, so it must be undone before the test returns. That
  // happens right after the last step that needs the address and before the first ASSERT, which
  // could leave the function early.
  AppConfig::Bind(&config);
  application.version = "2.3.1";
  application.device_name = "Pixel 7";
  application.device_type = engine::DeviceType::Handheld;
  StartOn(RuntimePlatform::Android);
  Open();
  Tap("RateUs/o1/StarsBG/StarBG1");
  Tap("RateUs/o1/Submit");
  RunSeconds(0.3);
  Tap("RateUs/o3/Mail");
  RunSeconds(0.5);
  AppConfig::Bind(nullptr);
  const auto mails = native.CallsTo("startActivity");
  ASSERT_EQ(mails.size(), 1u);
  // The whole call is compared, so wording, order and line breaks of the mail text all count. The
  // two adjacent literals join into "Pixel 7" at compile time, followed by the line break.
  EXPECT_EQ(mails[0],
            (NativeCall{NativeCall::Kind::JavaInstance,
                        "android.content.Intent",
                        "startActivity",
                        {std::string("android.intent.action.SENDTO"), std::string("mailto:help@example.org"),
                         std::string("PackageName:com.quillmere.free\nVersion:2.3.1\nDeviceName:Pixel "
                                     "7\nDeviceTypeHandheld"),
                         std::string("We will get your suggestion!")}}));
  EXPECT_TRUE(native.calls_without_handle().empty());
  EXPECT_NE(SceneManager::CurrentScene(), SceneName::RateUs);
}

TEST_F(RateUsTest, OffAndroidTheMailOnlyClosesAndTheReviewDoesNothing) {
  StartOn(RuntimePlatform::Other);
  Open();
  Tap("RateUs/o1/StarsBG/StarBG0");
  Tap("RateUs/o1/Submit");
  RunSeconds(0.3);
  Tap("RateUs/o3/Mail");
  RunSeconds(0.5);
  EXPECT_NE(SceneManager::CurrentScene(), SceneName::RateUs);
  // Since StartOn cleared the record, an empty list covers the whole visit: opening the dialog,
  // choosing, submitting and tapping Mail made no native call here.
  EXPECT_TRUE(native.calls().empty());
}

// The closed showing has to come first: once Go has stored the key, it could no longer be shown
// that Close leaves it unwritten.
TEST_F(RateUsTest, TheReviewPromptRemembersItWasFollowedButNotWhenClosed) {
  StartOn(RuntimePlatform::IPhonePlayer);
  SceneManager::instance->OpenScene(SceneName::OceanTip);
  RunSeconds(0.5);
  Tap("OceanTip/Board/Close");
  RunSeconds(0.5);
  EXPECT_FALSE(PlayerPrefs::HasKey(OceanTipScene::kOceanTipKey));
  // Only analytics records and the attribution SDK's start went to the native side.
  for (const NativeCall& c : native.calls())
    EXPECT_TRUE(c.method.rfind("ZunTarnAnalysis_", 0) == 0 || c.method == "ZunAppsFlyer_Init") << Describe(c);

  SceneManager::instance->OpenScene(SceneName::OceanTip);
  RunSeconds(0.5);
  Tap("OceanTip/Board/Go");
  RunSeconds(0.5);
  EXPECT_EQ(PlayerPrefs::GetInt(OceanTipScene::kOceanTipKey), 1);
  // The record is not cleared between the two showings, so a count of one also proves that closing
  // the prompt did not ask for a review.
  ASSERT_EQ(native.CallsTo("ZuniOS_ReviewApp").size(), 1u);
  EXPECT_NE(SceneManager::CurrentScene(), SceneName::OceanTip);
}

TEST_F(RateUsTest, AnOceanItemShakesWithoutEndAndATapOpensThePrompt) {
  StartOn(RuntimePlatform::Other);
  // The item is built by hand under Home, with a size and an image of its own, so the test does
  // not depend on where or when the game itself places one.
  engine::GameObject& item = scene.canvas->find("Home")->create_child("OceanItem");
  item.transform().use_rect();
  item.transform().set_size({1, 1});
  item.add_component<engine::Image>();
  auto& ocean = item.add_component<OceanItem>();
  float largest = 0;
  bool moved_late = false;
  // At 60 frames a second this watches five seconds. One shake lasts 2 s, so frame 240 is the end
  // of the second; a tilt above one degree after that can only belong to a third, which proves the
  // repeat.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Step();
    // The shake swings to both sides, so the size of the angle is compared and not its sign.
    const float z = std::abs(item.transform().local_euler_angles().z);
    largest = std::max(largest, z);
    if (frame > 60 * 4 && z > 1.0f) moved_late = true;
  }
  EXPECT_GT(largest, 3.0f);
  // The small allowance is for float rounding; the strength itself is the upper limit of the tilt.
  EXPECT_LE(largest, OceanItem::kStrengthDeg + 0.01f);
  EXPECT_TRUE(moved_late) << "the shake starts again after each 2 s";

  // Calls the handler directly, so this part tests what a tap leads to and not whether the item
  // can be hit on the screen.
  ocean.Click();
  RunSeconds(0.5);
  EXPECT_FALSE(item.active_self());
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::OceanTip);
  EXPECT_EQ(item.transform().local_euler_angles().z, 0.0f) << "a hidden item rests";
}

}  // namespace
}  // namespace wordwheel::testing
