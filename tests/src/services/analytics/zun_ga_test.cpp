/*
 * Checks the reports that the analytics facade builds and where they go. A report reads stored
 * settings and shared static values when it is called, packs them into one text and hands it on as
 * a record. Records are captured on each platform tested; the desktop adds a log line, Android
 * calls a Java object and the iPhone calls named entry points. The statics survive between tests,
 * which is why the fixture resets them before and after each one.
 */
#include "src/services/analytics/zun_ga.h"

#include <gtest/gtest.h>

#include "src/services/analytics/packed_fields.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/bridge/zun_ios.h"
#include "tests/src/services/analytics/analytics_fixture.h"

namespace wordwheel {
namespace {

using Strings = std::vector<std::string>;
using Kind = AnalyticsRecord::Kind;

TEST_F(AnalyticsTest, StructuredReportsPackTheirFieldsInOrder) {
  PlayerPrefs::SetInt("ThemeID", 3);
  // Levels come five to a chapter, so 3_2 is reported as (3 - 1) * 5 + 2 = 12.
  PlayerPrefs::SetString("CurrentLevel", "3_2");
  struct Case {
    const char* key;
    void (*report)();
    const char* value;
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"T0O", [] { ZunGA::T0O("Game_Watch", 1); }, "I:Game_Watch`R:1`S:0"},
      {"T0R", [] { ZunGA::T0R("Shuffle_Watch", 0, "noAdv"); }, "I:Shuffle_Watch`R:0`E:noAdv`S:0"},
      {"T0S", [] { ZunGA::T0S("Awake_inAD", 1, "cdSeconds"); }, "I:Awake_inAD`R:1`E:cdSeconds"},
      {"T0U", [] { ZunGA::T0U("3_2", "0"); }, "G:3_2`I:0"},
      {"T06", [] { ZunGA::T06("Home_Play"); }, "Home_Play"},
      {"T08", [] { ZunGA::T08(); }, "U:0123456789abcdef0123456789abcdef`M:3`G:Level 12"},
      {"T0C", [] { ZunGA::T0C("Game_HintButton"); }, "M:3`G:Level 12`S:Game_HintButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The recorder is shared by the rows, so it is emptied to compare exactly one record per
    // report.
    records.clear();
    c.report();
    EXPECT_EQ(records.records(), (std::vector<AnalyticsRecord>{{Kind::Log, c.key, c.value}}));
    // On the desktop a keyed record with a value shows as a log line.
    EXPECT_TRUE(lines.contains(std::string(c.key) + " = " + c.value));
  }
  // Left behind by the T0C row, which remembers its argument as the store source.
  EXPECT_EQ(ZunGA::StoreSource, "Game_HintButton");
}

TEST_F(AnalyticsTest, TheLevelIsTheRegularNumberOrTheDailyLevelsId) {
  struct Case {
    const char* current_level;
    bool daily;
    const char* built;
    const char* g;
  };
  // In the daily rows the id of the built level is used as it is, even when it has no number form,
  // and the stored 3_2 is ignored. 61_5 gives 60 * 5 + 5 = 305. The largest chapter gives
  // 2147483646 * 5 + 1 = 10737418231, which needs more than 32 bits, and an unreadable id gives 0.
  const Case cases[] = {
      {"3_2", false, "3_2", "Level 12"},
      {"1_1", false, "1_1", "Level 1"},
      {"61_5", false, "61_5", "Level 305"},
      {"3_2", true, "4_17", "DailyLevel 4_17"},
      {"3_2", true, "odd-id", "DailyLevel odd-id"},
      {"2147483647_1", false, "", "Level 10737418231"},  // a damaged id must not overflow
      {"chapter_two", false, "", "Level 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current_level);
    PlayerPrefs::SetString("CurrentLevel", c.current_level);
    DailyScene::Bo_DailyChallenge = c.daily;
    GameScene::BuildLvid = c.built;
    EXPECT_EQ(ZunGA::G(), c.g);
  }
}

TEST_F(AnalyticsTest, TheLevelClearReportWeighsTheDailyPuzzleAndCarriesPlayTimeAndHintCoins) {
  PlayerPrefs::SetString("CurrentLevel", "2_4");
  ZunGA::LevelPlaySec = 12.5f;
  ZunGA::LevelHintCoins = 240;
  ZunGA::T09();
  EXPECT_EQ(records.ValuesOf("T09").back(),
            "U:" + std::string(kInstallId) + "`M:1`G:Level 9`D:12.5`L:0`R:0`C:240`P:1`S:0");

  DailyScene::Bo_DailyChallenge = true;
  DailyScene::CalendarYear = 2026, DailyScene::CalendarMonth = 3, DailyScene::ChooseDay = 15;
  GameScene::BuildLvid = "5_3";
  // Indexed by the number stored for the chosen day: 0 gives 20 and 4 gives 80, while 5, past the
  // weighted range, gives 0.
  const int weights[] = {20, 30, 40, 60, 80, 0};
  for (int index = 0; index <= 5; ++index) {
    SCOPED_TRACE(index);
    // The key must name the same date as the calendar fields set above, or the stored index would
    // not be found.
    PlayerPrefs::SetInt(DailyScene::DateKey("DailyLv", 2026, 3, 15), index);
    EXPECT_EQ(ZunGA::R(), weights[index]);
  }
  PlayerPrefs::SetInt(DailyScene::DateKey("DailyLv", 2026, 3, 15), 2);
  ZunGA::LevelPlaySec = 1.0f / 3.0f;
  ZunGA::T09();
  // The stored index 2 appears as R:40, and a third of a second is cut to seven digits. C:240 is
  // unchanged, so sending the first report did not reset the hint coins.
  EXPECT_EQ(records.ValuesOf("T09").back(),
            "U:" + std::string(kInstallId) + "`M:1`G:DailyLevel 5_3`D:0.3333333`L:0`R:40`C:240`P:1`S:0");
}

TEST_F(AnalyticsTest, TheStartAndCoinReportsReadTheStoredProgressWhenMade) {
  PlayerPrefs::SetInt("Gold", 380);
  PlayerPrefs::SetInt("Chapter", 3);
  PlayerPrefs::SetInt("Chapter3", 4);
  PlayerPrefs::SetInt("GameCount", 17);
  PlayerPrefs::SetInt("TipCount", 5);
  ZunGA::T0F();
  // C is derived from two settings: the current chapter is 3 and Chapter3 holds 4, so (3 - 1) * 5
  // + 4 = 14. The other values are stored numbers passed through.
  EXPECT_EQ(records.ValuesOf("T0F"), Strings{"U:" + std::string(kInstallId) + "`A:380`C:14`D:17`E:5"});
  PlayerPrefs::SetString("CurrentLevel", "3_5");
  ZunGA::T0G("Game_HintConsume", 120, 1);
  // C:120 is the amount passed in and A:380 the stored gold, which the report reads but does not
  // reduce. Level 15 comes from 3_5.
  EXPECT_EQ(records.ValuesOf("T0G"), Strings{"U:" + std::string(kInstallId) +
                                             "`M:1`G:Level 15`E:Game_HintConsume`I:Coins`C:120`A:380`O:1"});
}

TEST_F(AnalyticsTest, AnEmptyStoreSourceIsReportedAsUnknow) {
  // Relies on the fixture having cleared the store source. The T0C call below then replaces the
  // fallback.
  EXPECT_EQ(ZunGA::S(), "Unknow");
  ZunGA::T0C("Home_Shop");
  EXPECT_EQ(ZunGA::S(), "Home_Shop");
}

TEST_F(AnalyticsTest, OnTheDesktopAnEventOnlyWritesItsLogLine) {
  ZunGA::Event("Level_Hint");
  EXPECT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.lines()[0].text, "ZunGA Event = Level_Hint");
  EXPECT_EQ(records.records(), (std::vector<AnalyticsRecord>{{Kind::Count, "Level_Hint", std::nullopt}}));
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(AnalyticsTest, OnAndroidEveryRecordGoesToTheServicesJavaObject) {
  OnPhone(engine::RuntimePlatform::Android);
  ZunGA::Event("Level_Hint");
  ZunTarnAnalysis::Log("T01");
  ZunGA::T0O("Game_Watch", 1);
  ZunTarnAnalysis::Log("T0S", PackedFields());  // no fields: nothing
  // Four calls were made but three arrive, because a report with empty fields is dropped before it
  // reaches the phone or the recorder. The assertion stops the test before the indexing below
  // could run past the end.
  ASSERT_EQ(native.calls().size(), 3u);
  const NativeCall expected[] = {
      {NativeCall::Kind::JavaInstance, "com.zun.sdk.ZunTarnAnalysis", "Count", {std::string("Level_Hint")}},
      {NativeCall::Kind::JavaInstance, "com.zun.sdk.ZunTarnAnalysis", "Log", {std::string("T01")}},
      {NativeCall::Kind::JavaInstance,
       "com.zun.sdk.ZunTarnAnalysis",
       "Log",
       {std::string("T0O"), std::string("I:Game_Watch`R:1`S:0")}},
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(native.calls()[i], expected[i]) << Describe(native.calls()[i]);
  EXPECT_FALSE(lines.contains("T0O = "));  // the phone's service has it; no log line
  EXPECT_EQ(records.records().size(), 3u);
}

TEST_F(AnalyticsTest, OnIPhoneTheEntryPointsCarryTheRecords) {
  OnPhone(engine::RuntimePlatform::IPhonePlayer);
  ZunGA::Event("Home_Play");
  ZunGA::T06("Home_Play");
  ZunTarnAnalysis::Log("T01");
  ASSERT_EQ(native.calls().size(), 3u);
  EXPECT_EQ(
      native.calls()[0],
      (NativeCall{NativeCall::Kind::IosEntry, "", "ZunTarnAnalysis_Count", {std::string("Home_Play")}}));
  EXPECT_EQ(native.calls()[1], (NativeCall{NativeCall::Kind::IosEntry,
                                           "",
                                           "ZunTarnAnalysis_Log",
                                           {std::string("T06"), std::string("Home_Play")}}));
  // The entry point takes a key and a value, so a record without a value passes an empty string
  // here. On Android the same record is sent with the key as its single argument.
  EXPECT_EQ(native.calls()[2],
            (NativeCall{
                NativeCall::Kind::IosEntry, "", "ZunTarnAnalysis_Log", {std::string("T01"), std::string()}}));
}

TEST_F(AnalyticsTest, TheOpenIdIsAndroidsOnly) {
  native.Answer(java::kZunTarnAnalysis, "GetOpenId", std::string("tarn-42"));
  // The native layer already has an answer ready, so the empty result shows that it is not asked
  // until the platform is Android.
  EXPECT_EQ(ZunGA::TarnOpenId(), "");
  OnPhone(engine::RuntimePlatform::Android);
  EXPECT_EQ(ZunGA::TarnOpenId(), "tarn-42");
}

}  // namespace
}  // namespace wordwheel
