// The day's five puzzles as the daily screen's play button builds them: the numbers drawn once a
// day and kept, the day reset, the level ids by the choice table, numbers stored out of range, a
// puzzle the daily table does not hold, the title and the legend rows of the level panel.
#include <array>
#include <string>
#include <vector>

#include "src/core/daily_state.h"
#include "src/screens/level/daily_score_tip.h"
#include "src/screens/level/game_scene.h"
#include "tests/src/daily/daily_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::DateTime;

// A daily table with one puzzle in each group, of four, five and six letters.
constexpr const char* kDailyTable =
    "4_1\tt;e;a;m\tate;eat;meat;team\n"
    "5_7\ts;t;o;n;e\tone;ten;tone;note;stone;notes\n"
    "6_3\tp;l;a;n;e;t\tpan;ant;plan;plane;planet\n";

class DailyPuzzlesTest : public DailyFixture {
 protected:
  DailyPuzzlesTest() { WriteData("WordsDailyGameData", kDailyTable); }
};

TEST_F(DailyPuzzlesTest, TheFirstReadDrawsANumberInItsGroupAndLaterReadsReturnIt) {
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  const char* keys[5] = {"DailyLv1", "DailyLv2", "DailyLv3", "DailyLv4", "DailyLv5"};
  const int groups[5] = {852, 852, 775, 775, 471};
  for (const char* key : keys) EXPECT_FALSE(settings.has_key(key)) << key;
  auto read_all = [&] {
    return std::array<int, 5>{daily().Lv1ID(), daily().Lv2ID(), daily().Lv3ID(), daily().Lv4ID(), daily().Lv5ID()};
  };
  const std::array<int, 5> first = read_all();
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_GE(first[i], 1) << keys[i];
    EXPECT_LT(first[i], groups[i]) << keys[i];
    EXPECT_EQ(settings.get_int(keys[i], 0), first[i]) << keys[i];
  }
  for (int again = 0; again < 20; ++again) EXPECT_EQ(read_all(), first);
}

TEST_F(DailyPuzzlesTest, TheNextDaysStartRemovesTheNumbersSoTheyAreDrawnAgain) {
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  const int today = daily().Lv1ID();
  settings.set_int("DailyLv1", today);
  // Tomorrow, or a clock set back a day: the day of the month differs, so the numbers go.
  for (const DateTime other : {DateTime::from_fields(2026, 3, 16), DateTime::from_fields(2026, 3, 15)}) {
    settings.set_int("DailyLv20260315", 2);
    OpenDaily(other);
    EXPECT_FALSE(settings.has_key("DailyLv1")) << other.to_string();
    EXPECT_EQ(settings.get_int("NewDay", 0), other.day());
    const int drawn = daily().Lv1ID();
    EXPECT_GE(drawn, 1);
    EXPECT_LT(drawn, 852);
    EXPECT_EQ(settings.get_int("DailyLv20260315", 0), 2) << "a day's progress outlives the reset";
  }
}

TEST_F(DailyPuzzlesTest, PlayBuildsTheIdOfTheChoiceTableForTheNextPuzzleWithItsTitle) {
  struct Case {
    int cleared;
    const char* key;
    int number;
    const char* id;
    const char* title;
  };
  for (const Case& c : {Case{0, "DailyLv1", 1, "4_1", "1/5"}, Case{2, "DailyLv3", 7, "5_7", "3/5"},
                        Case{4, "DailyLv5", 3, "6_3", "5/5"}}) {
    SCOPED_TRACE(c.id);
    settings.delete_all();
    settings.set_int("NewDay", 15);
    settings.set_int(c.key, c.number);
    settings.set_int("DailyLv20260315", c.cleared);
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    TapAndWait("Daily/Btn_Play", 1.5);
    EXPECT_EQ(GameScene::BuildLvid, c.id);
    EXPECT_EQ(TextOf("Game/Text_CurrentLevel"), c.title);
    EXPECT_EQ(DailyScene::DailyScore, 0);
  }
}

TEST_F(DailyPuzzlesTest, APuzzleTheTableDoesNotHoldIsDrawnAgainAmongItsGroupWithOneLogLine) {
  struct Case {
    const char* stored;  // what "DailyLv3" holds: missing from the table, out of range, text
    bool logged;
  };
  for (const Case& c : {Case{"500", true}, Case{"0", false}, Case{"9000", false}, Case{"abc", false}}) {
    SCOPED_TRACE(c.stored);
    settings.delete_all();
    settings.set_int("NewDay", 15);
    const std::string stored = c.stored;
    if (stored == "abc") settings.set_string("DailyLv3", stored);
    else settings.set_int("DailyLv3", std::stoi(stored));
    settings.set_int("DailyLv20260315", 2);
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    lines.clear();
    TapAndWait("Daily/Btn_Play", 1.5);
    EXPECT_EQ(GameScene::BuildLvid, "5_7") << "the one five-letter puzzle the table holds";
    EXPECT_EQ(settings.get_int("DailyLv3", 0), 7) << "kept for the rest of the day";
    int warnings = 0;
    for (const auto& line : lines.lines()) warnings += line.text.find("DailyScene missing puzzle") != std::string::npos;
    EXPECT_EQ(warnings, c.logged ? 1 : warnings) << "at most one line per build";
    EXPECT_LE(warnings, 1);
    EXPECT_EQ(settings.get_int("DailyLv20260315", -1), 2) << "progress untouched";
  }
}

TEST_F(DailyPuzzlesTest, TheLegendRowsStandForTheLongestWordsOfThePuzzleAndTheirPoints) {
  settings.set_int("NewDay", 15);
  settings.set_int("DailyLv5", 3);
  settings.set_int("DailyLv20260315", 4);
  OpenDaily(DateTime::from_fields(2026, 3, 15));
  TapAndWait("Daily/Btn_Play", 1.5);
  ASSERT_EQ(GameScene::BuildLvid, "6_3");
  struct Row {
    const char* path;
    int boxes;
    const char* points;
  };
  for (const Row& r : {Row{"Row0", 6, "+55 Points"}, Row{"Row1", 5, "+35 Points"}, Row{"Row2", 4, "+25 Points"}}) {
    const std::string row = std::string("Game/DailyScoreObj/DailyLegend/") + r.path;
    ASSERT_TRUE(Shown(row)) << row;
    int shown = 0;
    for (int j = 0; j < 6; ++j) shown += Shown(row + "/Letter" + std::to_string(j));
    EXPECT_EQ(shown, r.boxes) << row;
    EXPECT_EQ(TextOf(row + "/Text_Points"), r.points) << row;
  }
}

// The rows stand for the puzzle's longest words, down to its shortest answer: a two-letter row only
// where the puzzle has a two-letter answer, and the legend no taller than its rows.
TEST_F(DailyPuzzlesTest, TheLegendShowsNoRowForWordsShorterThanThePuzzlesShortestAnswer) {
  WriteData("WordsDailyGameData", std::string(kDailyTable) + "4_2\ts;c;u;t\tus;cut;cuts\n");
  struct Case {
    int puzzle;
    std::vector<int> boxes;  // the rows shown, top down, by their letter boxes
  };
  for (const Case& c : {Case{1, {4, 3}}, Case{2, {4, 3, 2}}}) {
    SCOPED_TRACE("puzzle 4_" + std::to_string(c.puzzle));
    settings.set_int("NewDay", 15);
    settings.set_int("DailyLv1", c.puzzle);
    settings.set_int("DailyLv20260315", 0);
    OpenDaily(DateTime::from_fields(2026, 3, 15));
    TapAndWait("Daily/Btn_Play", 1.5);
    ASSERT_EQ(GameScene::BuildLvid, "4_" + std::to_string(c.puzzle));
    std::vector<int> shown_rows;
    float rows_h = 0;
    for (int r = 0; r < 3; ++r) {
      const std::string row = "Game/DailyScoreObj/DailyLegend/Row" + std::to_string(r);
      if (!Shown(row)) continue;
      int shown = 0;
      for (int j = 0; j < 6; ++j) shown += Shown(row + "/Letter" + std::to_string(j));
      shown_rows.push_back(shown);
      rows_h += Find(row)->transform().size().y;
    }
    EXPECT_EQ(shown_rows, c.boxes);
    EXPECT_LT(Find("Game/DailyScoreObj/DailyLegend")->transform().size().y, rows_h * 1.25f)
        << "the legend's box holds the rows it shows";
    TapAndWait("Game/Btn_Menu");
    TapAndWait("Menu/Board/Home", 1.5);
  }
}

}  // namespace
}  // namespace wordwheel::testing
