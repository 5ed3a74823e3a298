// The theme announcement as the level panel opens it at the first build of 7_1, 17_1 and 25_1:
// the icon of the theme the chapter unlocks, the close button and the way to the chooser.
#include "src/themes/theme_tip_scene.h"

#include "tests/src/themes/theme_fixture.h"

namespace wordwheel::testing {
namespace {

class ThemeTipTest : public ThemeFixture {
 protected:
  ThemeTipTest() { WriteThemeArt(); }

  // A player reaching the chapter's first level, as the level-clear panel leaves the store.
  void ReachChapter(int chapter) {
    settings.set_int("Chapter", chapter);
    settings.set_int("Chapter" + std::to_string(chapter), 1);
    BuildHere(std::to_string(chapter) + "_1");
  }
};

TEST_F(ThemeTipTest, TheAnnouncementShowsTheIconOfTheThemeItsChapterUnlocks) {
  PlayLevel("1_1");
  struct Case {
    int chapter;
    const char* icon;
  };
  for (const Case& c : {Case{25, "Theme4/Icon.png"}, Case{7, "Theme2/Icon.png"}, Case{17, "Theme3/Icon.png"}}) {
    SCOPED_TRACE(c.chapter);
    ReachChapter(c.chapter);
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::ThemeTip);
    EXPECT_EQ(ImageOf("ThemeTip/Board/ThemeIcon").sprite().key, c.icon);
    TapAndWait("ThemeTip/Board/Close");
    EXPECT_FALSE(IsOpen(SceneName::ThemeTip));
  }
  // Opened in a chapter that announces nothing, the icon stays as it was.
  settings.set_int("Chapter", 9);
  SceneManager::instance->OpenScene(SceneName::ThemeTip);
  RunSeconds(kOpenSec);
  EXPECT_EQ(ImageOf("ThemeTip/Board/ThemeIcon").sprite().key, "Theme3/Icon.png");
}

TEST_F(ThemeTipTest, CloseOnlyClosesAndTheGoButtonLeadsToTheChooserWithTheNewThemeOpen) {
  struct Case {
    const char* button;
    int sound;
    bool chooser;
  };
  for (const Case& c : {Case{"Close", 1, false}, Case{"Go", 5, true}}) {
    SCOPED_TRACE(c.button);
    settings.delete_all();
    PlayLevel("1_1");
    ReachChapter(25);
    const std::size_t sounds = SoundMark();
    TapAndWait(std::string("ThemeTip/Board/") + c.button);
    EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{c.sound}));
    EXPECT_FALSE(IsOpen(SceneName::ThemeTip));
    EXPECT_EQ(IsOpen(SceneName::Theme), c.chooser);
    if (!c.chooser) continue;
    EXPECT_FALSE(Shown("Theme/Theme4/UnlockTip"));
    TapAndWait("Theme/Theme4");
    EXPECT_EQ(settings.get_int("ThemeID", 0), 4);
    EXPECT_FALSE(IsOpen(SceneName::Theme));
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  }
}

}  // namespace
}  // namespace wordwheel::testing
