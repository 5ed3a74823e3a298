/*
 * These tests drive GameManager through the fixture's key-value settings and check what it leaves
 * there: coins, the theme, the no-ads key, the daily counters and the copied dictionary. Tests
 * that need loaded data call Start, Step and InitGameData in that order, since the day check and
 * the dictionary copy show their results after InitGameData. GameManager::ResetForTests comes
 * before a repeated start, while the settings survive it, so a second start sees what the first
 * one stored. Seeds are often written straight to the settings, which lets a test begin from
 * states the setters would refuse.
 */
#include "src/core/game_manager.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "src/core/util/player_prefs.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class GameManagerTest : public testing::GameFixture {};

TEST_F(GameManagerTest, GoldAndThemeWritesAnnounceThemselvesEvenWithTheSameValue) {
  int gold_events = 0, theme_events = 0;
  // The comparison adds 1 for a gold event and 0 for other data types, so unrelated events on the
  // same channel don't disturb the count.
  auto g = GameManager::CheckDataEvent.subscribe([&](DataType t) { gold_events += t == DataType::Gold; });
  auto t = GameManager::CheckTheme.subscribe([&] { ++theme_events; });
  GameManager::SetGold(0);
  // The balance is already 0 here, so a setter that skipped unchanged values would leave
  // gold_events at 1 instead of 2.
  GameManager::SetGold(0);
  GameManager::SetThemeID(3);
  EXPECT_EQ(gold_events, 2);
  EXPECT_EQ(theme_events, 1);
  EXPECT_EQ(GameManager::ThemeID(), 3);
}

TEST_F(GameManagerTest, NoAdsIsSetByTheKeyWhateverItsValueAndNeverCleared) {
  EXPECT_FALSE(GameManager::Bo_NoAdv());
  // A stored 0 still reads as true because the presence of the key decides, not its value. For the
  // same reason, writing false below can't turn the ads back on.
  settings.set_int("Bo_NoAdv", 0);
  EXPECT_TRUE(GameManager::Bo_NoAdv());
  GameManager::SetBo_NoAdv(false);
  EXPECT_TRUE(GameManager::Bo_NoAdv());
}

TEST_F(GameManagerTest, TheDayRollsOverOnAnotherDayOfTheMonthOnly) {
  const char* daily_keys[] = {"DailyReward",         "levelclear_intcount",   "shuffle_videocount",
                              "wakeup_intcount",     "freecoin_videocount",   "spindouble_videocount",
                              "dailydouble_videocount", "DailyLv1", "DailyLv2", "DailyLv3", "DailyLv4", "DailyLv5"};
  // With the clock on the 15th, a stored 15 keeps the daily keys and a stored 14 removes them.
  struct Case {
    int stored_day;
    bool rolls_over;
  };
  for (const Case c : {Case{15, false}, Case{14, true}}) {  // the clock says the 15th
    for (const char* key : daily_keys) settings.set_int(key, 3);
    settings.set_int("NewDay", c.stored_day);
    settings.set_int("CheckDay", c.stored_day);
    settings.set_int("NeedCheck", 1);
    // The second case starts the game again in the same test, so what GameManager kept from the
    // first start has to go before Start.
    GameManager::ResetForTests();
    Start();
    Step();
    scene.game_manager->InitGameData();
    // A rollover deletes the daily keys rather than zeroing them, so has_key is checked instead of
    // a value. The seed of 3 above makes sure the keys exist beforehand.
    for (const char* key : daily_keys) EXPECT_EQ(settings.has_key(key), !c.rolls_over) << key;
    // The default of -1 tells a NeedCheck that was reset to 0 from one that was deleted.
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
  // InitGameData wrote entries 1 to 10, this frame writes 11 to 20, and the next one writes the
  // last six, 21 to 26. ExtraWordsCount is still absent after this step.
  Step();
  EXPECT_TRUE(settings.has_key("Extrame"));
  EXPECT_FALSE(settings.has_key("Extraoat"));  // entry 25
  EXPECT_FALSE(settings.has_key("ExtraWordsCount"));
  Step();
  EXPECT_EQ(settings.get_int("Extraoat", -1), 0);
  EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 26);  // 25 lines and the empty entry after the last
  // A copied word starts at 0 and a found one is 1, so a second copy that overwrote the entry
  // would show up as 0 at the end.
  settings.set_int("Extraat", 1);  // found by the player since
  Step();
  GameManager::ResetForTests();
  Start();
  Step();
  scene.game_manager->InitGameData();
  EXPECT_EQ(settings.get_int("Extraat", 0), 1);  // nothing copied again
}

// A start of the game that runs until the home screen's gate has loaded the data and the
// dictionary copy has had time to finish (the fixture's dictionary: 26 entries, three frames).
class DictionaryCopyTest : public GameManagerTest {
 protected:
  // Can be called several times in one test, because it resets GameManager but leaves the settings
  // alone. InitGameData copies the first ten entries itself and two more frames finish the 26, so
  // five steps leave room to spare.
  void StartAndLoad() {
    GameManager::ResetForTests();
    Start();
    Step();
    scene.game_manager->InitGameData();
    Step(5);
  }
};

// Each case makes three starts: one with good data to fill the store, one with the damaged file,
// and one with the file restored. Neither later start may lower the count of 26 or reset a found
// mark.
TEST_F(DictionaryCopyTest, AStartWithADamagedDataFolderKeepsTheFoundBonusWordsAndTheCopyProgress) {
  struct Case {
    const char* name;
    const char* file;
    std::optional<std::string> text;  // nullopt: the file is missing
  };
  const Case cases[] = {
      {"no level table", "WordsGameData", std::nullopt},
      {"a level record without its answers", "WordsGameData", "1_1\tc;a;t\n"},
      {"no daily table", "WordsDailyGameData", std::nullopt},
      {"a daily record without its answers", "WordsDailyGameData", "4_1\tt;e;a;m\n"},
      {"no dictionary", "ExtraWords", std::nullopt},
      {"an empty dictionary", "ExtraWords", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.delete_all();
    const std::filesystem::path path = dir / "data" / (std::string(c.file) + ".txt");
    // The good bytes are read in binary so they can be written back unchanged, and the inner block
    // closes the stream before the file is replaced or removed.
    std::string good;
    {
      std::ifstream in(path, std::ios::binary);
      good.assign(std::istreambuf_iterator<char>(in), {});
    }
    StartAndLoad();
    ASSERT_EQ(settings.get_int("ExtraWordsCount", 0), 26);
    settings.set_int("Extraat", 1);  // found by the player
    settings.set_int("Extraoat", 1);

    // This tests whether a text is present, not whether it is empty: the "" case writes an empty
    // file, and nullopt removes it.
    if (c.text)
      WriteData(c.file, *c.text);
    else
      std::filesystem::remove(path);
    StartAndLoad();
    EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 26);
    EXPECT_EQ(settings.get_int("Extraat", 0), 1);

    WriteData(c.file, good);  // the folder is whole again
    StartAndLoad();
    EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 26);
    EXPECT_EQ(settings.get_int("Extraat", 0), 1);
    EXPECT_EQ(settings.get_int("Extraoat", 0), 1);
    // A word not marked as found stays at 0, so the kept marks don't come from setting every word
    // to 1.
    EXPECT_EQ(settings.get_int("Extrato", -1), 0);
  }
}

TEST_F(DictionaryCopyTest, ACopyFromTheStartAgainNeverLowersAFoundMark) {
  // A count lost, damaged or from a shorter dictionary makes the walk go over found words again.
  for (const int stored_count : {0, -7, 3}) {
    SCOPED_TRACE(stored_count);
    settings.delete_all();
    // The marks sit at both ends of the dictionary, in the first batch of ten and in the last, so
    // the walk is checked beyond its first frame.
    settings.set_int("Extraat", 1);   // entry 1
    settings.set_int("Extraoat", 1);  // entry 25
    settings.set_int("ExtraWordsCount", stored_count);
    StartAndLoad();
    EXPECT_EQ(settings.get_int("ExtraWordsCount", 0), 26);
    EXPECT_EQ(settings.get_int("Extraat", 0), 1);
    EXPECT_EQ(settings.get_int("Extraoat", 0), 1);
    // Nothing stored this key before the start, so a 0 rather than -1 proves that the copy ran and
    // added the missing words.
    EXPECT_EQ(settings.get_int("Extracar", -1), 0);
  }
}

TEST_F(GameManagerTest, PaymentsAndPricesNeverWrapOrLeaveTheBalanceNegative) {
  struct Case {
    const char* name;
    int balance;
    std::function<void()> act;
    int after;
  };
  // Sums stop at INT_MAX: INT_MAX - 10 plus 80 would pass it by 70. Negative amounts change
  // nothing, yet a negative price still counts as paid and returns true, while a price above the
  // balance returns false and takes no coins.
  const Case cases[] = {
      {"a coin on the largest balance", INT_MAX, [] { GameManager::AddGold(5); }, INT_MAX},
      {"a daily reward near the top", INT_MAX - 10, [] { GameManager::AddGold(80); }, INT_MAX},
      {"a negative payout", 10, [] { GameManager::AddGold(-50); }, 10},
      {"a price above the balance", 100, [] { EXPECT_FALSE(GameManager::SpendGold(120)); }, 100},
      {"a price the balance holds", 120, [] { EXPECT_TRUE(GameManager::SpendGold(120)); }, 0},
      {"a negative price", 10, [] { EXPECT_TRUE(GameManager::SpendGold(-5)); }, 10},
      {"a negative balance written", 10, [] { GameManager::SetGold(-5); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.set_int("Gold", c.balance);
    c.act();
    EXPECT_EQ(GameManager::Gold(), c.after);
  }
}

}  // namespace
}  // namespace wordwheel
