// The how-to-play dialog opened the ways a player meets it — from the settings, the prize box, the
// daily screen and the first-play explanations of levels 1_1, 1_3 and 2_5 — and paged through with
// its arrows: how many pages each way shows, their titles, pictures, dots, arrows and finger.
#include "src/screens/explanation_scene.h"

#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

// Ten levels, one a line: id, letters and words, separated by tabs. Each chapter has five, which
// must agree with the counts written to "chapters" in SetUp.
constexpr const char* kTwoChapters =
    "1_1\tc;a;t\tact;cat\n1_2\td;o;g\tdog;god\n1_3\tt;e;a\teat;tea\n1_4\tr;a;t\tart;rat\n1_5\tn;o;w\town;now\n"
    "2_1\tw;o;r;d\trow;word\n2_2\tc;a;t\tact;cat\n2_3\td;o;g\tdog;god\n2_4\tr;a;t\tart;rat\n"
    "2_5\tt;e;a\teat;tea\n";

// A page as the player sees it: its title and the number of its picture.
struct Page {
  std::string title;
  // Names the file, not the position: the prize box tutorial opens on page 1 with picture 5.
  int picture;
};

// Offers one helper for each way into the dialog and shared checks that read a page from the live
// panel, so a test only states its entrance and the pages it expects.
class HowToPlayTest : public PanelFixture {
 protected:
  void SetUp() override {
    WriteData("WordsGameData", kTwoChapters);
    WriteData("chapters", "5\n5\n");
    // The width of 560 pixels is what ExpectPage later finds as 5.6 world units, at 100 pixels a
    // unit.
    for (int i = 1; i <= 7; ++i) WritePicture("Explanation/" + std::to_string(i) + ".png", 560, 360);
    WritePicture("Dot.png", 32, 32);
    WritePicture("Dot_On.png", 32, 32);
  }

  // The ways in. Each leaves the dialog open on top.
  void FromSettings() {
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    TapAndWait("Home/GameBtns/OpenSettings");
    TapAndWait("Settings/Board/OpenExplanation");
  }
  void FromPrizeBox() {
    // Level 1_2 is not among the levels expected to open the dialog by themselves, so the taps
    // reach the gift button.
    PlayLevel("1_2");
    TapAndWait("Game/Btn_Gift");
    TapAndWait("ExtraWords/Board/Help");
  }
  void FromDailyScreen() {
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    SceneManager::instance->ChangeTo(SceneName::Daily);
    RunSeconds(1.0);
    SceneManager::instance->OpenScene(SceneName::Explanation);  // what the daily screen's help does
    RunSeconds(kOpenSec);
  }
  // The level panel opens the dialog itself while the level is not yet won.
  void FromLevel(const std::string& lvid, int chapter1, int chapter2) {
    // Progress has to be stored before the level starts. A value equal to the level's number means
    // reached but not won: 1_3 goes with Chapter1 at 3, and 2_5 with Chapter1 at 6, past its five
    // levels, and Chapter2 at 5.
    settings.set_int("Chapter1", chapter1);
    settings.set_int("Chapter2", chapter2);
    PlayLevel(lvid);
  }

  bool DotLit(int page) {
    // Judges only the sprite in use; whether the dot is visible is counted separately by
    // DotsShown.
    return ImageOf("Explanation/Board/PointsObj/Point" + std::to_string(page)).active_sprite().key == "Dot_On.png";
  }
  int DotsShown() {
    int shown = 0;
    // Six is the page count of the longest tutorial.
    for (int i = 1; i <= 6; ++i) shown += Shown("Explanation/Board/PointsObj/Point" + std::to_string(i)) ? 1 : 0;
    return shown;
  }
  // Checks what page `number` of `pages` shows.
  void ExpectPage(const std::vector<Page>& pages, int number, bool finger_on_first) {
    SCOPED_TRACE("page " + std::to_string(number));
    const Page& page = pages[static_cast<std::size_t>(number - 1)];
    const int count = static_cast<int>(pages.size());
    auto& how = *SceneManager::instance->PanelAs<ExplanationScene>(SceneName::Explanation);
    EXPECT_EQ(how.CurrentPage(), number);
    EXPECT_EQ(how.MaxPage, count);
    EXPECT_EQ(TextOf("Explanation/Board/Title"), page.title);
    // Titles and texts are parallel arrays, so the title's position finds the text that belongs to
    // it. Titles in the page tables must therefore match an entry of Array_Title exactly.
    const auto index = std::find(ExplanationScene::Array_Title.begin(), ExplanationScene::Array_Title.end(),
                                 page.title) - ExplanationScene::Array_Title.begin();
    EXPECT_EQ(TextOf("Explanation/Board/Text_Explanation"), ExplanationScene::Array_Explanation[index]);
    engine::Image& picture = ImageOf("Explanation/Board/Picture/Img_Content");
    EXPECT_EQ(picture.sprite().key, "Explanation/" + std::to_string(page.picture) + ".png");
    EXPECT_FLOAT_EQ(picture.transform().size().x, 5.6f) << "at its native size";
    // Of six pages, the first shows only the right arrow, the last only the left, and those
    // between show both. A single page shows neither.
    EXPECT_EQ(Shown("Explanation/Board/LeftArrow"), count > 1 && number > 1);
    EXPECT_EQ(Shown("Explanation/Board/RightArrow"), count > 1 && number < count);
    EXPECT_EQ(Shown("Explanation/Board/PointsObj"), count > 1);
    if (count > 1) {
      EXPECT_EQ(DotsShown(), count);
      // Exactly one dot may be lit, the one for this page.
      for (int dot = 1; dot <= count; ++dot) EXPECT_EQ(DotLit(dot), dot == number) << "dot " << dot;
    }
    EXPECT_EQ(Shown("Explanation/Board/Picture/FingerAnimObj"), finger_on_first && number == 1);
  }
  // Pages forward to the last page with the right arrow, then back one with the left.
  void ExpectPagesThrough(const std::vector<Page>& pages, bool finger_on_first) {
    // A failure leaves this helper at once, before ExpectPage dereferences the dialog's panel.
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
    const int count = static_cast<int>(pages.size());
    ExpectPage(pages, 1, finger_on_first);
    for (int number = 2; number <= count; ++number) {
      TapAndWait("Explanation/Board/RightArrow", 0.1);
      ExpectPage(pages, number, finger_on_first);
    }
    // A single page has no left arrow to tap.
    if (count < 2) return;
    TapAndWait("Explanation/Board/LeftArrow", 0.1);
    // With two pages this lands on page 1 again, so it also checks that the finger comes back
    // where one is expected.
    ExpectPage(pages, count - 1, finger_on_first);
  }
};

const std::vector<Page> kFullTutorial = {{"Form a word!", 1},       {"Fill in the blocks", 2},
                                                        {"Use Hint & Shuffle", 3}, {"Change Themes", 4},
                                                        {"Prize Box", 5},          {"Extra Words", 6}};
// The same two pages close the full tutorial, but here they are numbered 1 and 2.
const std::vector<Page> kPrizeBoxPages = {{"Prize Box", 5}, {"Extra Words", 6}};

TEST_F(HowToPlayTest, FromTheSettingsItIsTheWholeTutorialOfSixPagesWithSixDots) {
  FromSettings();
  ExpectPagesThrough(kFullTutorial, true);
}

TEST_F(HowToPlayTest, FromThePrizeBoxItIsThePrizeBoxAndExtraWordPagesWithTwoDots) {
  FromPrizeBox();
  ExpectPagesThrough(kPrizeBoxPages, false);
}

TEST_F(HowToPlayTest, FromTheDailyScreenItIsOnePageWithoutArrowsOrDots) {
  FromDailyScreen();
  ExpectPagesThrough({{"Daily Challenge", 7}}, false);
}

TEST_F(HowToPlayTest, TheFirstPlayExplanationsOfALevelShowThatLevelsPages) {
  struct Case {
    const char* lvid;
    int chapter1, chapter2;
    std::vector<Page> pages;
    bool finger;
  };
  const Case cases[] = {
      {"1_1", 1, 0, {{"Form a word!", 1}, {"Fill in the blocks", 2}}, true},
      {"1_3", 3, 0, {{"Use Hint & Shuffle", 3}}, false},
      {"2_5", 6, 5, kPrizeBoxPages, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lvid);
    // Each case starts from an empty store, so nothing saved by the level before affects which
    // explanations appear.
    settings.delete_all();
    FromLevel(c.lvid, c.chapter1, c.chapter2);
    EXPECT_EQ(SceneManager::LastScene(), SceneName::Game);
    ExpectPagesThrough(c.pages, c.finger);
  }
}

TEST_F(HowToPlayTest, PageButtonsAndCloseReportAndSoundAndTheNextOpeningStartsOnPageOne) {
  FromSettings();
  // Both marks are taken once the dialog is open, which keeps the taps that led here out of the
  // counts.
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();
  TapAndWait("Explanation/Board/RightArrow", 0.1);
  TapAndWait("Explanation/Board/RightArrow", 0.1);
  TapAndWait("Explanation/Board/LeftArrow", 0.1);
  TapAndWait("Explanation/Board/Close");
  // The taps go from page 1 to 2, 3 and back to 2, so the dialog closes away from its first page.
  EXPECT_EQ(EventsSince(events),
            (std::vector<std::string>{"Howtoplay_Next", "Howtoplay_Next", "Howtoplay_pre", "Howtoplay_CloseX"}));
  // The arrows share sound 0, while closing plays sound 1.
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_FALSE(Shown("Explanation"));
  // This reads the object's own flag, so a hidden parent alone would not satisfy it.
  EXPECT_FALSE(Find("Explanation/Board/Picture/FingerAnimObj")->active_self()) << "the finger goes with it";

  // The settings are still open underneath, so one tap reopens the dialog; it must show page 1
  // with the finger, not the page 2 it was closed on.
  TapAndWait("Settings/Board/OpenExplanation");
  ExpectPage(kFullTutorial, 1, true);
}

}  // namespace
}  // namespace wordwheel::testing
