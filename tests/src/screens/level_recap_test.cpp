// The recap on the level-clear panel of a regular level, as the player sees it after the last
// word: the chapter's progress, the words found (answers and new bonus words) and the coins.
#include "src/screens/level_recap.h"

#include <string>

#include "src/daily/daily_scene.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

class LevelRecapTest : public PanelFixture {
 protected:
  // Spells every word and waits out the win: the board goes and the level-clear panel pops in.
  void SpellAndWin(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
      Spell(word);
      RunSeconds(0.8);
    }
    RunSeconds(2.5);
  }
  // A first visit of a teaching level opens its how-to-play page over it; the player closes it.
  void Play(const char* level) {
    PlayLevel(level);
    if (SceneManager::CurrentScene() == SceneName::Explanation) TapAndWait("Explanation/Board/Close");
  }
  std::string Recap(const std::string& part) { return TextOf("Success/Recap/" + part); }
};

TEST_F(LevelRecapTest, TheLevelClearShowsTheChaptersProgressTheWordsFoundAndTheCoinsEarned) {
  struct Case {
    const char* name;
    const char* level;
    int progress_before;  // "Chapter1": the next level to play there
    std::vector<std::string> spelled;
    const char* progress;
    const char* words;
    const char* bonus;  // "" for a hidden line
    const char* coins;  // "" when the level paid none: the row is hidden
  };
  const Case cases[] = {
      {"a reward word and a bonus word",
       "1_3",
       3,
       {"at", "eat", "tea"},
       "3/5",
       "EAT  TEA",
       "Bonus words: AT",
       "+15"},
      {"neither", "1_4", 4, {"rat", "art"}, "4/5", "ART  RAT", "", ""},
      {"a replayed level shows the chapter's own progress",
       "1_2",
       5,
       {"do", "go", "god", "dog"},
       "4/5",
       "DOG  GOD",
       "Bonus words: DO  GO",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.delete_all();
    settings.set_int("Chapter1", c.progress_before);
    settings.set_int("NewDay", clock.now().day());  // today's start keeps the next key
    settings.set_int("DailyReward", 1);             // no lucky spin over the panel after 1_3
    Play(c.level);
    SpellAndWin(c.spelled);
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Success);
    EXPECT_TRUE(Shown("Success/Recap"));
    EXPECT_EQ(Recap("Text_Chapter"), "Chapter 1");
    EXPECT_EQ(Recap("ProgressBar/Text_Progress"), c.progress);
    EXPECT_EQ(Recap("Text_Words"), c.words);
    EXPECT_EQ(Shown("Success/Recap/Text_BonusWords"), std::string(c.bonus) != "");
    if (std::string(c.bonus) != "") {
      EXPECT_EQ(Recap("Text_BonusWords"), c.bonus);
    }
    EXPECT_EQ(Shown("Success/Recap/CoinsRow"), std::string(c.coins) != "");
    if (std::string(c.coins) != "") {
      EXPECT_EQ(Recap("CoinsRow/Text_Coins"), c.coins);
    }
    // The panel's own steps stay: the banner, the tip, the tap that builds the next level.
    EXPECT_EQ(TextOf("Success/Tran_Tip/Text_Tip"), "Tap to continue");
    Tap("Success");
    RunSeconds(1.0);
    EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  }
}

TEST_F(LevelRecapTest, TheChapterGiftTakesTheRecapsPlaceAndTheDailyResultShowsNone) {
  settings.set_int("Chapter1", 5);
  settings.set_int("Chapter2", 0);  // locked: its gift comes with this clear
  Play("1_5");
  SpellAndWin({"own", "now"});
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Success);
  EXPECT_TRUE(Shown("Success/ChapterGift"));
  EXPECT_FALSE(Shown("Success/Recap"));

  // The next clear without a gift shows it again.
  TapAndWait("Success", 1.0);  // opens the gift, then the lucky spin
  Tap("GoldReward/Board/Btn_Spin");
  RunSeconds(5.5);
  TapAndWait("Success", 1.0);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  RunSeconds(1.0);
  settings.set_string("CurrentLevel", "1_2");  // a level of the cleared chapter, played again
  SceneManager::instance->OpenScene(SceneName::Success);
  RunSeconds(0.7);
  EXPECT_TRUE(Shown("Success/Recap"));
  EXPECT_EQ(Recap("ProgressBar/Text_Progress"), "5/5");
  SceneManager::instance->CloseScene(SceneName::Success);
  RunSeconds(0.5);

  DailyScene::Bo_DailyChallenge = true;
  SceneManager::instance->OpenScene(SceneName::Success);
  RunSeconds(0.7);
  EXPECT_FALSE(Shown("Success/Recap"));
  DailyScene::Bo_DailyChallenge = false;
}

}  // namespace
}  // namespace wordwheel::testing
