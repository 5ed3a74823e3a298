/*
 * Checks the buttons around the board: the panel each one opens, its report and sound, the refusal
 * when no free coins are left, and the light on the prize box. The last test covers two pop
 * animations on a narrow screen, where the layout has already changed the size of the controls
 * they play on.
 */
#include "engine/ui/animation.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class ControlsTest : public LevelFixture {};

TEST_F(ControlsTest, EachButtonReportsPlaysItsSoundAndOpensItsPanel) {
  struct Case {
    std::string button;
    std::string event;
    SceneName opens;
  };
  // An empty event means that no report is checked for that button. Each case plays the level
  // afresh, so the panel opened by the previous one is gone.
  for (const Case& c : {Case{"Game/Btn_Menu", "Level_SettingButton", SceneName::Menu},
                        Case{"Game/Btn_Store", "Level_Shop", SceneName::Shop},
                        Case{"Game/Btn_Gift", "Level_PrizeBox", SceneName::ExtraWords},
                        Case{"Game/Btn_FreeCoins", "", SceneName::ClickGoldTip}}) {
    SCOPED_TRACE(c.button);
    PlayLevel("1_1");
    const std::size_t mark = SoundMark();
    Tap(c.button);
    RunSeconds(0.3);
    if (!c.event.empty()) {
      EXPECT_TRUE(lines.contains("ZunGA Event = " + c.event));
    }
    ASSERT_FALSE(SoundsSince(mark).empty());
    // Only the first sound is compared, because the panel that opens may add sounds of its own
    // after the button's.
    EXPECT_EQ(SoundsSince(mark).front(), 5);
    EXPECT_EQ(SceneManager::CurrentScene(), c.opens);
  }
}

TEST_F(ControlsTest, TheFreeCoinButtonSaysSoWhenNoVideoIsLeftToday) {
  PlayLevel("1_1");
  // Stored after the level has started, so the button has to look at the count when it is tapped.
  settings.set_int("freecoin_videocount", 10);
  Tap("Game/Btn_FreeCoins");
  RunSeconds(0.3);
  EXPECT_EQ(Toast(), GameScene::kTipNoFreeCoins);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
}

TEST_F(ControlsTest, ThePrizeBoxLightsUpFromTheTenthCollectedWord) {
  WriteData("WordsGameData", "1_1\tt;e;a;m\tate;eat;tea;meat;team\n");
  settings.set_int("ExtraWordsCollect", 9);
  PlayLevel("1_1");
  engine::GameObject* light = Find("Game/Tran_ExtraWordsLight");
  EXPECT_FALSE(light->active_self());
  // "ma" isn't an answer of this level, so it counts as an extra word and takes the count from 9
  // to 10.
  Spell("ma");
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 10);
  EXPECT_TRUE(light->active_self());
}

// On a 9:19.5 phone the layout shrinks the side controls; the hint button's pop and the chain
// picture's pop play about that size and leave it as they found it, even when played again mid-pop.
TEST_F(ControlsTest, OnANarrowScreenTheHintAndChainPopsKeepTheLayoutsShrink) {
  WriteData("WordsGameData", "1_1\tt;e;a;m\tate;eat;tea;meat;team\n1_2\ta;t;x\ttax\n");
  // Set before the level is played, so the layout is worked out for this screen.
  screen_px = {1080, 2340};
  // Enough for both hints below, which cost 120 each.
  settings.set_int("Gold", 900);
  PlayLevel("1_1");
  // The resting sizes are read from the running layout rather than written as numbers, since they
  // are what both pops must return to.
  const float hint_rest = Find("Game/Btn_Tip")->transform().local_scale().x;
  const float chain_rest = Find("Game/Img_Combo")->transform().local_scale().x;
  ASSERT_LT(hint_rest, 0.95f) << "the layout shrinks controls on this screen";

  Tap("Game/Btn_Tip");
  Step(4);
  EXPECT_GT(Find("Game/Btn_Tip")->transform().local_scale().x, hint_rest) << "it pops";
  // The button is larger than normal at this moment. A pop that took the current size as its
  // resting size would leave the button too big for good.
  Tap("Game/Btn_Tip");  // again while it pops
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Find("Game/Btn_Tip")->transform().local_scale().x, hint_rest);

  // Three accepted words in a row build the chain. "ta" is an extra word rather than an answer.
  for (const char* word : {"eat", "ta", "tea"}) {
    PressAndSlide(LettersFor(word));
    Release();
    RunSeconds(0.3);
  }
  // Without a chain of two or more the picture might never have popped, and the size check below
  // would pass without testing anything.
  ASSERT_GE(level().combo, 2);
  RunSeconds(1.5);
  EXPECT_FALSE(level().ComboAnim->is_playing());
  EXPECT_FLOAT_EQ(Find("Game/Img_Combo")->transform().local_scale().x, chain_rest);
}

}  // namespace
}  // namespace wordwheel::testing
