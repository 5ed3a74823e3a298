#include "src/core/game_manager.h"

#include "src/core/util/player_prefs.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class GameManagerTest : public testing::GameFixture {};

TEST_F(GameManagerTest, GoldAndThemeWritesAnnounceThemselvesEvenWithTheSameValue) {
  int gold_events = 0, theme_events = 0;
  auto g = GameManager::CheckDataEvent.subscribe([&](DataType t) { gold_events += t == DataType::Gold; });
  auto t = GameManager::CheckTheme.subscribe([&] { ++theme_events; });
  GameManager::SetGold(0);
  GameManager::SetGold(0);
  GameManager::SetThemeID(3);
  EXPECT_EQ(gold_events, 2);
  EXPECT_EQ(theme_events, 1);
  EXPECT_EQ(GameManager::ThemeID(), 3);
}

TEST_F(GameManagerTest, NoAdsIsSetByTheKeyWhateverItsValueAndNeverCleared) {
  EXPECT_FALSE(GameManager::Bo_NoAdv());
  settings.set_int("Bo_NoAdv", 0);
  EXPECT_TRUE(GameManager::Bo_NoAdv());
  GameManager::SetBo_NoAdv(false);
  EXPECT_TRUE(GameManager::Bo_NoAdv());
}

TEST_F(GameManagerTest, TheDayRollsOverOnAnotherDayOfTheMonthOnly) {
  const char* daily_keys[] = {"DailyReward",         "levelclear_intcount",   "shuffle_videocount",
                              "wakeup_intcount",     "freecoin_videocount",   "spindouble_videocount",
                              "dailydouble_videocount", "DailyLv1", "DailyLv2", "DailyLv3", "DailyLv4", "DailyLv5"};
  struct Case {
    int stored_day;
    bool rolls_over;
  };
  for (const Case c : {Case{15, false}, Case{14, true}}) {  // the clock says the 15th
    for (const char* key : daily_keys) settings.set_int(key, 3);
    settings.set_int("NewDay", c.stored_day);
    settings.set_int("CheckDay", c.stored_day);
    settings.set_int("NeedCheck", 1);
    GameManager::ResetForTests();
    Start();
    Step();
    scene.game_manager->InitGameData();
    for (const char* key : daily_keys) EXPECT_EQ(settings.has_key(key), !c.rolls_over) << key;
    EXPECT_EQ(settings.get_int("NeedCheck", -1), c.rolls_over ? 0 : 1);
    EXPECT_EQ(settings.get_int("NewDay", 0), 15);
    EXPECT_EQ(settings.get_int("CheckDay", 0), 15);
  }
}

TEST_F(GameManagerTest, TheDictionaryIsCopiedTenEntriesAFrameAndOnlyOnce) {
  Start();
  Step();
  scene.game_manager->InitGameData();  // the routine copies ten at once, then waits a frame
  EXPECT_TRUE(settings.has_key("Extraat"));
  EXPECT_FALSE(settings.has_key("Extrame"));  // entry 14
  Step();
  EXPECT_TRUE(settings.has_key("Extrame"));
  EXPECT_FALSE(settings.has_key("Extraoat"));  // entry 25
  EXPECT_FALSE(settings.has_key("ExtraWordsCount"));
  Step();
  EXPECT_EQ(settings.get_int("Extraoat", -1), 0);
  EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 26);  // 25 lines and the empty entry after the last
  settings.set_int("Extraat", 1);  // found by the player since
  Step();
  GameManager::ResetForTests();
  Start();
  Step();
  scene.game_manager->InitGameData();
  EXPECT_EQ(settings.get_int("Extraat", 0), 1);  // nothing copied again
}

}  // namespace
}  // namespace wordwheel
