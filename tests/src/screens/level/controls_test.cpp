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
    EXPECT_EQ(SoundsSince(mark).front(), 5);
    EXPECT_EQ(SceneManager::CurrentScene(), c.opens);
  }
}

TEST_F(ControlsTest, TheFreeCoinButtonSaysSoWhenNoVideoIsLeftToday) {
  PlayLevel("1_1");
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
  Spell("ma");
  EXPECT_EQ(settings.get_int("ExtraWordsCollect", 0), 10);
  EXPECT_TRUE(light->active_self());
}

}  // namespace
}  // namespace wordwheel::testing
