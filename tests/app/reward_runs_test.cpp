// The lucky spin from outside: the real executable, its bot playing as a player would, stored
// settings and the analytics log read afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "tests/app/app_process.h"

namespace {

namespace fs = std::filesystem;

using app::testing::AppRun;

class RewardRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ww_rewards_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  AppRun Run(std::vector<std::string> args, const std::string& now) {
    args.insert(args.begin(), WW_APP_EXE);
    const std::vector<std::string> common = {"--headless", "--seed",          "5",
                                             "--now",      now,               "--settings",
                                             db().string(), "--analytics-log", log_file().string()};
    args.insert(args.end(), common.begin(), common.end());
    return app::testing::run_process(args);
  }
  fs::path db() const { return dir / "s.db"; }
  fs::path log_file() const { return dir / "analytics.jsonl"; }
  // How many analytics lines hold `fragment`.
  int Lines(const std::string& fragment) const {
    std::ifstream in(log_file());
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(fragment) != std::string::npos;
    return n;
  }
  int Stored(const std::string& key, int fallback) {
    engine::Log log;
    engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0));
    engine::SettingsOpenResult store = engine::Settings::open(db(), clock, log);
    return store.settings ? store.settings->get_int(key, fallback) : fallback;
  }
  std::string StoredText(const std::string& key) {
    engine::Log log;
    engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0));
    engine::SettingsOpenResult store = engine::Settings::open(db(), clock, log);
    return store.settings ? store.settings->get_string(key, "") : "";
  }
  fs::path dir;
};

TEST_F(RewardRunsTest, TheGiftBoxAfterNoonPaysTheDailyBonusOnceThenWaitsForSixInTheEvening) {
  // A first start in the morning: the box opens at noon.
  ASSERT_EQ(Run({"--seconds", "0.5"}, "2026-03-15T11:00:00").exit_code, 0);
  EXPECT_EQ(Stored("Gold", 0), 0);

  // After noon the bot, as a player, taps the box, spins, and waits for the coins; the run ends
  // before the level it then starts is won.
  AppRun r = Run({"--autoplay", "1", "--seconds", "9"}, "2026-03-15T12:30:00");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(Lines("\"OpenEgg\""), 1);
  EXPECT_EQ(Lines("\"DailyBonus_Spin\""), 1);
  const int paid = Stored("Gold", -1);
  EXPECT_GE(paid, 70);
  EXPECT_LE(paid, 89);
  EXPECT_EQ(StoredText("efftime"), std::to_string(engine::DateTime::from_fields(2026, 3, 15, 18, 0, 0).ticks()));

  // Later the same afternoon the box is still counting down: nothing more is paid.
  r = Run({"--autoplay", "1", "--seconds", "9"}, "2026-03-15T13:00:00");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(Lines("\"DailyBonus_Spin\""), 1);
  EXPECT_EQ(Stored("Gold", -1), paid);
}

TEST_F(RewardRunsTest, ClearingChapterOneAndOpeningItsGiftPaysTheChapterPrize) {
  // Six levels: the gift of chapter 1 is opened on the way from 1_5 to 2_1.
  AppRun r = Run({"--autoplay", "6", "--seconds", "400"}, "2026-03-15T11:00:00");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  ASSERT_NE(r.output.find("won level 1_5"), std::string::npos) << r.output;
  // The spin at 1_3 and the chapter's gift: both chapter rewards, each with its coin-flow record.
  EXPECT_EQ(Lines("\"ChapterCL_Spin\""), 2);
  EXPECT_EQ(Lines("Chapter_Claer_reward"), 2);
  EXPECT_GE(Stored("Gold", -1), 2 * 50);
}

}  // namespace
