// What a run shows on its console and what it keeps in its log file, driven through the app's own
// runner with the console captured, as a person starting the game from a terminal would see it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/runner.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a search for an expected line fails in
// the test instead of throwing.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Steps on by one character after a hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
int count_of(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

class ConsoleLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run side by side out of each
    // other's directory; remove_all then clears what an earlier process with the same id may have
    // left.
    dir = fs::temp_directory_path() / ("ww_console_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = dir / "s.db";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game headless with these options after the store's, the console caught in `console`.
  int run(std::vector<std::string> args) {
    // Runs within one test share the store, so a later run meets the log files of the earlier
    // ones. The fixed seed and clock keep the runs alike.
    args.insert(args.end(), {"--headless", "--settings", store.string(), "--seed", "1", "--now", "2026-03-15T11:00:00"});
    auto parsed = app::parse_options(args);
    if (auto* error = std::get_if<app::OptionsError>(&parsed)) {
      // A fatal ASSERT cannot be used in a function that returns a value, so this records the
      // failure, and -1 also fails the caller's check of the exit code.
      ADD_FAILURE() << error->message;
      return -1;
    }
    // Cleared for each run, so line counts and searches concern the latest run only.
    console.clear();
    return app::run(std::get<app::AppOptions>(parsed), {}, console);
  }

  std::string console_text() const {
    std::string text;
    for (const engine::LogLine& line : console.lines()) text += line.text + "\n";
    return text;
  }

  fs::path dir;
  fs::path store;
  engine::CaptureSink console;
};

// Plays two levels and compares both outputs: the console must stay within 12 lines and lack the
// debug records, while the file must hold those records as well as the lines the console showed.
TEST_F(ConsoleLogTest, TwoLevelsOfTheBotShowADozenLinesAtMostAndTheLogFileHoldsTheRest) {
  ASSERT_EQ(run({"--autoplay", "2", "--speed", "2"}), 0) << console_text();
  const std::string shown = console_text();
  EXPECT_LE(console.lines().size(), 12u) << shown;
  EXPECT_EQ(count_of(shown, "autoplay = won level"), 2) << shown;
  EXPECT_EQ(count_of(shown, "wordwheel = quit after"), 1) << shown;
  // The log sits beside the store and takes its full file name plus ".log", so s.db gives
  // s.db.log.
  const fs::path file = dir / "s.db.log";
  EXPECT_EQ(count_of(shown, "Log = this run's whole log is in " + file.string()), 1) << shown;
  // The analytics records and the remote configuration's questions are the log file's only.
  for (const char* debug : {"T0F = ", "Get id", "ZunGA Event = ", "CheckIsEuropeanUnion"})
    EXPECT_EQ(shown.find(debug), std::string::npos) << debug << " reached the console:\n" << shown;

  const std::string kept = read_file(file);
  for (const char* line : {"[log] T0F = ", "[log] Get id", "[log] ZunGA Event = Home_Play",
                           "[log] autoplay = won level 1_1 (1 of 2)", "[log] autoplay = won level 1_2 (2 of 2)",
                           "[log] wordwheel = quit after"})
    EXPECT_NE(kept.find(line), std::string::npos) << line << " is missing from the log file:\n" << kept;
  // Each newline is one kept line; with 10 lines on the console the file would need at least 21.
  EXPECT_GT(count_of(kept, "\n"), 2 * static_cast<int>(console.lines().size())) << kept;
  // Masking with perms::all leaves the nine read, write and execute bits, which must be exactly
  // 0600: the owner reads and writes, nobody else does either.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ConsoleLogTest, VerboseShowsEveryLineOnTheConsoleAndLogAlsoGetsTheWholeLog) {
  const fs::path extra = dir / "also.log";
  ASSERT_EQ(run({"--seconds", "1.5", "--verbose", "--log", extra.string()}), 0) << console_text();
  const std::string shown = console_text();
  const std::string kept = read_file(dir / "s.db.log");
  EXPECT_NE(shown.find("T0F = U:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Get id"), std::string::npos) << shown;
  // With --verbose the two line counts must be equal, so a line that reached only the console or
  // only the file shows up here.
  EXPECT_EQ(count_of(kept, "\n"), static_cast<int>(console.lines().size())) << kept;
  // --log appends the run's whole log; it has all the store's file has, the line naming it too.
  EXPECT_EQ(read_file(extra), kept);
}

TEST_F(ConsoleLogTest, WarningsAndErrorsReachTheQuietConsole) {
  // A broken publisher configuration is logged as an error by the game, deep below the runner.
  const fs::path config = dir / "app.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the run reads it.
  std::ofstream(config) << "{ not json";
  ASSERT_EQ(run({"--seconds", "0.2", "--config", config.string()}), 0) << console_text();
  // Either level will do, and the exit code above must still be 0: a broken configuration is
  // reported but does not stop the game.
  EXPECT_GE(console.count(engine::LogLevel::Error) + console.count(engine::LogLevel::Warning), 1) << console_text();
  EXPECT_NE(read_file(dir / "s.db.log").find(config.string()), std::string::npos);
}

// The frame count in the closing line tells the runs apart: 0.1, 0.2 and 0.3 seconds give 6, 12
// and 18 frames. After the third run the current log must hold 18 and the ".1" file 12, with the 6
// of the first run gone.
TEST_F(ConsoleLogTest, EachRunStartsItsLogFileAfreshAndKeepsOnlyTheRunBefore) {
  for (const char* seconds : {"0.1", "0.2", "0.3"}) ASSERT_EQ(run({"--seconds", seconds}), 0) << console_text();
  EXPECT_NE(read_file(dir / "s.db.log").find("quit after 18 frames"), std::string::npos);
  const std::string older = read_file(dir / "s.db.log.1");
  EXPECT_NE(older.find("quit after 12 frames"), std::string::npos) << older;
  EXPECT_EQ(older.find("quit after 6 frames"), std::string::npos) << older;
  std::vector<std::string> logs;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".log") != std::string::npos) logs.push_back(entry.path().filename());
  // Counts s.db.log and s.db.log.1; a third name, such as one ending in ".2", would mean that
  // older logs pile up. The store s.db itself does not match ".log".
  EXPECT_EQ(logs.size(), 2u);
}

// The first run leaves a log to compare with, then the test itself opens the store and plays the
// part of the running game.
TEST_F(ConsoleLogTest, AGameRefusedOnAStoreInUseLeavesTheRunningGamesLogFileAlone) {
  ASSERT_EQ(run({"--seconds", "0.1"}), 0) << console_text();
  const std::string running = read_file(dir / "s.db.log");
  engine::Log quiet;
  engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0));
  // Has to stay in scope until the end of the test, because the store must still be held when the
  // second run tries to open it.
  engine::SettingsOpenResult owner = engine::Settings::open(store, clock, quiet);  // the game still running
  ASSERT_TRUE(owner.settings) << owner.error;

  EXPECT_EQ(run({"--seconds", "0.1"}), app::kSettingsInUseExitCode);
  EXPECT_NE(console_text().find("in use"), std::string::npos) << console_text();
  EXPECT_EQ(read_file(dir / "s.db.log"), running);
  // Had the refused run rotated the logs before finding the store in use, the first run's log
  // would now be here.
  EXPECT_FALSE(fs::exists(dir / "s.db.log.1"));
}

}  // namespace
