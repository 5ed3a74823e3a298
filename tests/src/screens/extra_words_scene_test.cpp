// The prize box as the player meets it on the level panel: the saved-up count against 10, the bar
// that fills from empty, collecting 30 coins per 10 words, the floating "30", the light on the
// level panel's prize box, and the help and bonus-word buttons.
#include "src/screens/extra_words_scene.h"

#include "engine/ui/canvas_group.h"
#include "src/core/game_manager.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

// Drives the panel through the object tree: helpers tap objects by their path and read the text,
// picture or fill found there. The two button pictures are written before each test because
// CollectPicture compares the sprite's key with those paths.
class PrizeBoxTest : public PanelFixture {
 protected:
  void SetUp() override {
    WritePicture("Dialog/Button_Green.png");
    WritePicture("Dialog/Button_Grey.png");
  }
  // The count has to be in the store before PlayLevel, so that the level panel comes up with it
  // already saved.
  void PlayWithWords(int saved_words) {
    settings.set_int("ExtraWordsCollect", saved_words);
    PlayLevel("1_1");
  }
  void OpenPrizeBox() { TapAndWait("Game/Btn_Gift", 1.2); }  // the bar has filled too
  // The short wait of 0.1 s is deliberate: the tap has been handled, but the coin label is still
  // in its 0.3 s pause, so tests can look at it from the start.
  void Collect() { TapAndWait("ExtraWords/Board/Btn_Collect", 0.1); }
  bool LightShown() { return Shown("Game/Tran_ExtraWordsLight"); }
  std::string Progress() { return TextOf("ExtraWords/Board/ProgressBar/Text_Progress"); }
  float Bar() { return ImageOf("ExtraWords/Board/ProgressBar/Img_Progress").fill_amount(); }
  bool CollectUsable() {
    return Find("ExtraWords/Board/Btn_Collect")->get_component<engine::Button>()->interactable();
  }
  std::string CollectPicture() { return ImageOf("ExtraWords/Board/Btn_Collect").sprite().key; }
  engine::CanvasGroup& CoinLabel() {
    return *Find("ExtraWords/Board/CoinFloat/GetGold")->get_component<engine::CanvasGroup>();
  }
};

TEST_F(PrizeBoxTest, OpeningShowsTheCountAgainstTenAndOnlyTenOrMoreCanBeCollected) {
  struct Case {
    int saved;
    const char* text;
    float bar;
    bool usable;
  };
  // The text shows the true count while the bar stops at full: 9 words give 9/10 and 0.9, but 23
  // words give "23/10" and 1.0 rather than 2.3.
  for (const Case& c : {Case{0, "0/10", 0.0f, false}, Case{9, "9/10", 0.9f, false}, Case{10, "10/10", 1.0f, true},
                        Case{23, "23/10", 1.0f, true}}) {
    SCOPED_TRACE(c.saved);
    // Each case starts from an empty store, otherwise keys written while playing the previous case
    // would carry over.
    settings.delete_all();
    PlayWithWords(c.saved);
    OpenPrizeBox();
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::ExtraWords);
    EXPECT_EQ(Progress(), c.text);
    EXPECT_NEAR(Bar(), c.bar, 1e-4f);
    EXPECT_EQ(CollectUsable(), c.usable);
    EXPECT_EQ(CollectPicture(), c.usable ? "Dialog/Button_Green.png" : "Dialog/Button_Grey.png");
    EXPECT_EQ(TextOf("ExtraWords/Board/CoinFloat/GetGold/Text_GoldNum"), "30");
    EXPECT_FALSE(Shown("ExtraWords/Board/openExtraWoed"));
  }
}

TEST_F(PrizeBoxTest, TwentyThreeWordsPayTwiceAndLeaveThree) {
  PlayWithWords(23);
  // Gold is read once the level is running, so the checks below compare gains of 30 and 60 and
  // don't depend on the starting balance.
  const int gold = GameManager::Gold();
  OpenPrizeBox();
  // Both marks are set after the box has opened, which keeps the report and sound of the gift
  // button out of the lists compared at the end.
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();

  Collect();
  EXPECT_EQ(GameManager::Gold(), gold + 30);
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 13);
  EXPECT_EQ(Progress(), "13/10");
  EXPECT_TRUE(CollectUsable());
  // The label's pause and float must be over before the next collection, so each payment is seen
  // on its own.
  RunSeconds(1.5);  // the coin label has floated away

  Collect();
  EXPECT_EQ(GameManager::Gold(), gold + 60);
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 3);
  EXPECT_EQ(Progress(), "3/10");
  EXPECT_FALSE(CollectUsable());
  EXPECT_EQ(CollectPicture(), "Dialog/Button_Grey.png");
  RunSeconds(1.5);

  Collect();  // three words: the button takes no tap, and a call pays nothing either
  // Calling GetReward directly goes around the disabled button, which proves that the method
  // itself refuses a count below ten.
  SceneManager::instance->PanelAs<ExtraWordsScene>(SceneName::ExtraWords)->GetReward();
  EXPECT_EQ(GameManager::Gold(), gold + 60);
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 3);
  // Two entries for four attempts: neither the tap on the grey button nor the direct call may
  // report or play anything.
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"PrizeBox_CoLLect", "PrizeBox_CoLLect"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0, 0}));
}

TEST_F(PrizeBoxTest, EveryOpeningFillsTheBarFromEmptyOverOneSecond) {
  PlayWithWords(6);
  // The second round matters: a bar left at 0.6 by the first opening would fail the check for an
  // almost empty bar right after the tap.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Tap("Game/Btn_Gift");
    EXPECT_LT(Bar(), 0.05f);
    // Six words aim at 0.6. Halfway through the second the bar must lie strictly between empty and
    // that goal, and at 1.1 s it must rest on it.
    RunSeconds(0.5);
    EXPECT_GT(Bar(), 0.05f);
    EXPECT_LT(Bar(), 0.6f);
    RunSeconds(0.6);
    EXPECT_NEAR(Bar(), 0.6f, 1e-4f);
    TapAndWait("ExtraWords/Board/Close");
    EXPECT_FALSE(IsOpen(SceneName::ExtraWords));
  }
}

TEST_F(PrizeBoxTest, TheThirtyFloatsUpAndFadesAfterACollectionAndLeavesWithThePanel) {
  // Twenty words allow exactly two collections: one watched to its end, one cut off by closing the
  // panel.
  PlayWithWords(20);
  OpenPrizeBox();
  engine::GameObject& label = *Find("ExtraWords/Board/CoinFloat/GetGold");
  EXPECT_EQ(CoinLabel().alpha(), 0.0f);

  Collect();
  EXPECT_EQ(CoinLabel().alpha(), 1.0f);
  EXPECT_NEAR(label.transform().local_position().y, -3.6f, 0.01f);
  // Collect has already used 0.1 s, so this is 0.25 s after the tap, just inside the pause. The
  // next step reaches 0.9 s, in the middle of the float, and the last one 1.6 s, when the label
  // rests 0.6 units higher and is invisible.
  RunSeconds(0.15);  // still waiting out its 0.3 s
  EXPECT_EQ(CoinLabel().alpha(), 1.0f);
  RunSeconds(0.65);
  EXPECT_GT(CoinLabel().alpha(), 0.0f);
  EXPECT_LT(CoinLabel().alpha(), 1.0f);
  EXPECT_GT(label.transform().local_position().y, -3.6f);
  RunSeconds(0.7);
  EXPECT_EQ(CoinLabel().alpha(), 0.0f);
  EXPECT_NEAR(label.transform().local_position().y, -3.0f, 0.01f);

  // Closing in the middle of a float leaves no coin label behind for the next opening.
  Collect();
  // About 0.6 s after the tap the pause is over and the label is partly faded, so closing now
  // really interrupts a running float.
  RunSeconds(0.5);
  TapAndWait("ExtraWords/Board/Close");
  EXPECT_EQ(CoinLabel().alpha(), 0.0f);
  OpenPrizeBox();
  EXPECT_EQ(CoinLabel().alpha(), 0.0f);
}

TEST_F(PrizeBoxTest, TheLevelPanelsPrizeBoxLightFollowsTheSavedWords) {
  // Nine is the last count without a light, so a single new word crosses the limit while the level
  // is being played.
  PlayWithWords(9);
  EXPECT_FALSE(LightShown());
  Spell("at");  // a new extra word: the tenth
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 10);
  EXPECT_TRUE(LightShown());

  OpenPrizeBox();
  Collect();
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", -1), 0);
  // Checked while the prize box is still open: the light on the panel below must react to the
  // collection itself, not to the closing.
  EXPECT_FALSE(LightShown()) << "collecting put the light out";
  TapAndWait("ExtraWords/Board/Close");
  EXPECT_FALSE(LightShown());
}

TEST_F(PrizeBoxTest, HelpOpensTheHowToPlayPagesOfThePrizeBoxAndTheBonusWordListOpensAndCloses) {
  PlayWithWords(4);
  OpenPrizeBox();
  std::size_t events = LogMark();
  std::size_t sounds = SoundMark();
  TapAndWait("ExtraWords/Board/Help");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Explanation);
  EXPECT_EQ(TextOf("Explanation/Board/Title"), "Prize Box");
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"PrizeBox_Help"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0}));
  TapAndWait("Explanation/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::ExtraWords);

  TapAndWait("ExtraWords/Board/BonusWords");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Bonuswords);
  // The mark is taken again so that only the closing sound is compared. Closing plays sound 1,
  // while the help and collect buttons play sound 0.
  sounds = SoundMark();
  TapAndWait("Bonuswords/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::ExtraWords);
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));

  events = LogMark();
  sounds = SoundMark();
  TapAndWait("ExtraWords/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  EXPECT_FALSE(Shown("ExtraWords"));
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"PrizeBox_CloseX"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));
}

}  // namespace
}  // namespace wordwheel::testing
