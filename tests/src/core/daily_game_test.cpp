// The daily table's own copy: records read as the file has them, a repeated id, the day test, the
// day's puzzle ids by the choice table and the points and targets.
#include "src/core/daily_game.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

// The prefs are bound to this test's settings for its lifetime. The destructor body unbinds them
// before the members are destroyed, so no pointer to dead settings stays behind. The log is
// declared before the sink and the settings that use it.
class DailyGameTest : public ::testing::Test {
 protected:
  DailyGameTest() { PlayerPrefs::Bind(&settings); }
  ~DailyGameTest() override { PlayerPrefs::Bind(nullptr); }
  engine::Log log;
  engine::CaptureSink& lines = log.add_sink<engine::CaptureSink>();
  engine::Settings settings{std::make_unique<engine::MemorySettingsBackend>(), log};
  engine::Random random{5};
};

TEST_F(DailyGameTest, RecordsAreLowerCasedWithTheirShortestAnswerAndTrailingReturnsDropped) {
  DailyGame daily;
  // The last argument is the day of the month. Both returns at the end of the first record go, the
  // blank line makes no record, and "on" gives the second record its shortest length of 2.
  ASSERT_TRUE(daily.Load("4_1\tT;E;A;M\tATE;eat;Meat;team\r\r\n\n5_2\ts;o;n\ton;son\n", log, 15));
  const DailyGameData* first = daily.Find("4_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Letters, (std::vector<std::string>{"t", "e", "a", "m"}));
  EXPECT_EQ(first->Answers, (std::vector<std::string>{"ate", "eat", "meat", "team"}));
  EXPECT_EQ(first->MinLength, 3);
  EXPECT_EQ(daily.Find("5_2")->MinLength, 2);
  EXPECT_EQ(daily.dailyGameDatas.size(), 2u);
}

TEST_F(DailyGameTest, ARepeatedIdStopsTheLoadThereAndSkipsTheDayTest) {
  settings.set_int("DailyLv1", 9);
  // The stored day differs from 15, so a day test would have reset DailyLv1. Its surviving 9 shows
  // that the load gave up before that.
  settings.set_int("NewDay", 3);
  DailyGame daily;
  EXPECT_FALSE(daily.Load("4_1\ta;t\tat\n4_2\tt;o\tto\n4_1\ta;n\tan\n4_3\tn;o\tno\n", log, 15));
  EXPECT_EQ(daily.dailyGameDatas.size(), 2u);
  EXPECT_EQ(daily.Find("4_1")->Answers, (std::vector<std::string>{"at"}));
  EXPECT_EQ(daily.Find("4_3"), nullptr);
  EXPECT_TRUE(lines.contains("DailyGame repeated id = 4_1"));
  EXPECT_EQ(settings.get_int("DailyLv1", 0), 9) << "no day test";
}

TEST_F(DailyGameTest, AnotherDayOfTheMonthResetsTheNumbersAndTheIdsFollowTheChoiceTable) {
  settings.set_int("NewDay", 14);
  settings.set_int("DailyLv3", 12);
  DailyGame daily;
  // An empty table still loads, and the change from day 14 to 15 clears the old number.
  ASSERT_TRUE(daily.Load("", log, 15));
  EXPECT_FALSE(settings.has_key("DailyLv3"));
  EXPECT_EQ(settings.get_int("NewDay", 0), 15);
  const char* prefixes[5] = {"4_", "4_", "5_", "5_", "6_"};
  for (int i = 0; i < 5; ++i) {
    // The first call picks an id, and the second must return that same id instead of drawing
    // again.
    const std::string id = DailyGame::GetDaily(i, random);
    // rfind with position 0 asks whether the id starts with the prefix.
    EXPECT_EQ(id.rfind(prefixes[i], 0), 0u) << id;
    EXPECT_EQ(DailyGame::GetDaily(i, random), id) << "kept for the day";
  }
  EXPECT_EQ(DailyGame::GetDaily(5, random), "");
  EXPECT_EQ(DailyGame::GetDaily(-1, random), "");
}

TEST_F(DailyGameTest, PointsByAnswerLengthAndTargetsByPuzzle) {
  struct Case {
    const char* answer;
    int points;
  };
  // Answers of two to six letters score; shorter and longer ones give 0.
  for (const Case& c : {Case{"a", 0}, Case{"at", 15}, Case{"ate", 20}, Case{"meat", 25}, Case{"stone", 35},
                        Case{"planet", 55}, Case{"planets", 0}})
    EXPECT_EQ(DailyGame::DailyScore(c.answer), c.points) << c.answer;
  const int targets[7] = {0, 45, 60, 80, 100, 120, 0};  // index -1 to 5
  // The table is shifted by one so that index -1 has a place: targets[0] is for -1 and targets[6]
  // for 5, both out of range and 0.
  for (int i = -1; i <= 5; ++i) EXPECT_EQ(DailyGame::GetDailyTargetScore(i), targets[i + 1]) << i;
}

}  // namespace
}  // namespace wordwheel
