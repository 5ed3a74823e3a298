// The daily challenge played from outside: the real executable with the bot's --daily on a store
// a player past chapter 8 left behind, read back from the store file afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "tests/app/app_process.h"

namespace {

namespace fs = std::filesystem;

using app::testing::AppRun;

// Not zero, so the checks on "Gold" show that winnings are added to what the player had.
constexpr int kCoinsBefore = 500;

// Each test gets its own folder and store file. A test writes the store, lets the executable run
// on it as a separate process, then opens the file again to see what was kept.
class DailyAutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders; the removal below clears what an earlier run with the same id may have left.
    dir = fs::temp_directory_path() / ("ww_daily_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    db = dir / "player.db";
  }
  void TearDown() override { fs::remove_all(dir); }

  // The store of a player who has reached `chapter`'s second level with some coins.
  void WriteStore(int chapter) {
    engine::Log log;
    engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 5, 1));
    engine::SettingsOpenResult opened = engine::Settings::open(db, clock, log);
    ASSERT_TRUE(opened.settings) << opened.error;
    engine::Settings& s = *opened.settings;
    s.set_int("First", 1);
    // For chapter 8 this stores 6 under "Chapter1" to "Chapter7", then 1 under "Chapter8" and
    // "8_2" as the current level.
    for (int c = 1; c < chapter; ++c) s.set_int("Chapter" + std::to_string(c), 6);
    s.set_int("Chapter" + std::to_string(chapter), 1);
    s.set_string("CurrentLevel", std::to_string(chapter) + "_2");
    s.set_int("Gold", kCoinsBefore);
    // The game reads this store from another process, so the values must be in the file before it
    // starts.
    ASSERT_TRUE(s.commit());
  }
  AppRun PlayDaily(const std::string& now) {
    // Five daily puzzles get 120 seconds, twice the default limit, before the run is killed and
    // reported as timed out.
    return app::testing::run_process({WW_APP_EXE, "--headless", "--settings", db.string(), "--autoplay", "5",
                                      "--daily", "--now", now},
                                     120);
  }
  // Opens the file afresh, so the values come from what the game stored. The returned reference is
  // valid only until `stored` is reset or Stored is called again.
  engine::Settings& Stored() {
    stored_log = std::make_unique<engine::Log>();
    engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 5, 1));
    stored = engine::Settings::open(db, clock, *stored_log).settings;
    EXPECT_TRUE(stored);
    return *stored;
  }
  // Keeps the order of the output: "won level 4_12" adds "4_12".
  static std::vector<std::string> WonLevels(const std::string& output) {
    std::vector<std::string> out;
    const std::regex won("won level ([0-9]+_[0-9]+)");
    for (std::sregex_iterator it(output.begin(), output.end(), won), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
  }

  // Members are destroyed in reverse order, so `stored` goes before the log it was opened with.
  fs::path dir, db;
  std::unique_ptr<engine::Log> stored_log;
  std::unique_ptr<engine::Settings> stored;
};

// Plays two days on one store, to show that progress is kept per day while coins add up across
// days.
TEST_F(DailyAutoplayTest, FivePuzzlesADayEndOnTheDailyScreenWithThreeStarsAndTwoHundredThirtyCoins) {
  WriteStore(8);
  AppRun first = PlayDaily("2026-05-04T10:00:00");
  ASSERT_EQ(first.exit_code, 0) << first.output;
  const std::vector<std::string> day_one = WonLevels(first.output);
  ASSERT_EQ(day_one.size(), 5u) << first.output;
  EXPECT_NE(first.output.find("back on the daily screen after 5 daily puzzles"), std::string::npos) << first.output;
  const char* prefixes[5] = {"4_", "4_", "5_", "5_", "6_"};
  // A search from the end limited to position 0 can match only at the start, so this tests the
  // prefix: "4_12" passes for "4_", "14_2" does not.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(day_one[i].rfind(prefixes[i], 0), 0u) << day_one[i];
  {
    engine::Settings& s = Stored();
    EXPECT_EQ(s.get_int("DailyLv20260504", 0), 5);
    EXPECT_EQ(s.get_int("DailyStarNum20260504", 0), 3);
    // The five rewards add up to 230, so 500 becomes 730.
    EXPECT_EQ(s.get_int("Gold", 0), kCoinsBefore + 20 + 30 + 40 + 60 + 80);
    EXPECT_EQ(s.get_string("CurrentLevel", ""), "8_2") << "the chapters are not played";
    EXPECT_EQ(s.get_int("LastStarNum", 0), 3) << "the daily screen has shown today's three stars";
    // Lets go of the store before the second run opens the same file.
    stored.reset();
  }

  AppRun second = PlayDaily("2026-05-05T10:00:00");
  ASSERT_EQ(second.exit_code, 0) << second.output;
  const std::vector<std::string> day_two = WonLevels(second.output);
  ASSERT_EQ(day_two.size(), 5u) << second.output;
  EXPECT_NE(day_two, day_one) << "a new day draws new puzzles";
  engine::Settings& s = Stored();
  EXPECT_EQ(s.get_int("DailyLv20260504", 0), 5) << "yesterday's progress is kept";
  EXPECT_EQ(s.get_int("DailyLv20260505", 0), 5);
  EXPECT_EQ(s.get_int("DailyStarNum20260505", 0), 3);
  // Two days at 230 each on top of 500 make 960.
  EXPECT_EQ(s.get_int("Gold", 0), kCoinsBefore + 2 * 230);
}

TEST_F(DailyAutoplayTest, BeforeChapterEightTheBotSaysTheDailyChallengeIsLockedAndStops) {
  WriteStore(5);
  AppRun r = PlayDaily("2026-05-04T10:00:00");
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 4) << r.output;
  EXPECT_NE(r.output.find("the daily challenge is still locked"), std::string::npos) << r.output;
  // The default of 0 also covers a key that was never written.
  EXPECT_EQ(Stored().get_int("DailyLv20260504", 0), 0);
}

// No store is written first, as the refusal must come from the options alone.
TEST_F(DailyAutoplayTest, DailyWithoutAutoplayIsRefusedAsABadOption) {
  AppRun r = app::testing::run_process({WW_APP_EXE, "--headless", "--daily", "--settings", db.string()});
  EXPECT_EQ(r.exit_code, 2) << r.output;
  EXPECT_NE(r.output.find("--daily"), std::string::npos) << r.output;
}

}  // namespace
