// Runs the real executable the way a user or CI does, and checks exit codes and what it stored.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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

// Puts the executable's path in front, so tests list only the arguments a user would type. The
// result carries the exit code and the output.
AppRun run_app(std::vector<std::string> args) {
  args.insert(args.begin(), WW_APP_EXE);
  return app::testing::run_process(args);
}

// Gives every test an empty folder of its own, so stores, logs and lock files from one test cannot
// affect another.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart, and the test name
    // separates the tests within one program.
    dir = fs::temp_directory_path() / ("ww_runner_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same id and name may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(RunnerTest, AHeadlessRunQuitsCleanlyAfterItsSecondsAndLeavesASettingsFile) {
  const fs::path db = dir / "s.db";
  // --seconds makes the run end by itself; the fixed seed and date keep it repeatable.
  AppRun r = run_app({"--headless", "--seconds", "0.5", "--seed", "7", "--now", "2026-03-15T11:00:00", "--settings",
                      db.string(), "--log", (dir / "w.log").string()});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(fs::exists(db));
  EXPECT_TRUE(fs::exists(dir / "w.log"));
  // A second process reads the store after the first has exited, which shows that the file is
  // usable and not merely present.
  AppRun dump = run_app({"settings", "dump", "--settings", db.string()});
  EXPECT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_EQ(dump.output.front(), '{');
}

TEST_F(RunnerTest, APathWithSpacesAndQuotesReachesTheGameAsOneArgument) {
  // Has a space, a single quote and double quotes in one name. A command line joined without
  // proper quoting would split or alter it, and the store would not turn up under this exact path.
  const fs::path odd = dir / "it's a \"store\" folder";
  fs::create_directories(odd);
  AppRun r = run_app({"--headless", "--seconds", "0.2", "--settings", (odd / "my settings.db").string()});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(fs::exists(odd / "my settings.db")) << r.output;
}

TEST_F(RunnerTest, BadOptionsExitWithCodeTwoAndAnUnusableSettingsPlaceWithThree) {
  // Code 2 stands for a command line that was refused, code 3 below for settings that cannot be
  // opened.
  EXPECT_EQ(run_app({"--seconds", "soon"}).exit_code, 2);
  EXPECT_EQ(run_app({"--bogus"}).exit_code, 2);
  AppRun help = run_app({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);

  // A regular file used as a parent folder makes the settings path impossible to create, for root
  // too, which permission bits would not.
  const fs::path blocker = dir / "file";
  std::FILE* f = std::fopen(blocker.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  AppRun r = run_app({"--headless", "--seconds", "0.1", "--settings", (blocker / "s.db").string()});
  EXPECT_EQ(r.exit_code, 3) << r.output;
  EXPECT_NE(r.output.find("Settings"), std::string::npos) << r.output;
}

TEST_F(RunnerTest, ASecondGameOnAStoreInUseExitsWithCodeSixAndTheDumpStillReadsIt) {
  const fs::path db = dir / "s.db";
  engine::Log log;
  engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0));
  // The test process itself plays the running game and holds the store open until owner.settings
  // is reset below. That is why the refusal must name this process's own id.
  engine::SettingsOpenResult owner = engine::Settings::open(db, clock, log);  // the game already running
  ASSERT_TRUE(owner.settings) << owner.error;
  owner.settings->set_int("Gold", 345);
  // Commits before the other processes start, since the dump below has to find 345 in the stored
  // file.
  ASSERT_TRUE(owner.settings->commit());

  AppRun second = run_app({"--headless", "--seconds", "0.5", "--settings", db.string()});
  EXPECT_EQ(second.exit_code, 6) << second.output;
  EXPECT_NE(second.output.find("is in use by another Wordwheel (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
      << second.output;
  // Reading is allowed while another process owns the store; only starting a second game is
  // refused.
  AppRun dump = run_app({"settings", "dump", "--settings", db.string()});
  EXPECT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_NE(dump.output.find("\"Gold\": 345"), std::string::npos) << dump.output;

  // The refused start wrote nothing; the owner's next commit lands as usual.
  owner.settings->set_int("Gold", 346);
  EXPECT_TRUE(owner.settings->commit());
  // Gives up ownership. Without this the last run would be refused like the second one.
  owner.settings.reset();
  AppRun after = run_app({"--headless", "--seconds", "0.2", "--settings", db.string()});
  EXPECT_EQ(after.exit_code, 0) << after.output;
}

TEST_F(RunnerTest, DumpOfAStoreThatDoesNotExistIsEmptyAndCreatesNothing) {
  AppRun r = run_app({"settings", "dump", "--settings", (dir / "none.db").string()});
  EXPECT_EQ(r.exit_code, 0);
  // A missing store prints as an empty object with exit code 0, not as an error, and looking must
  // not create the file.
  EXPECT_EQ(r.output, "{}\n");
  EXPECT_FALSE(fs::exists(dir / "none.db"));
}

// Reads the whole file as raw bytes, so two reads can be compared to prove that nothing was
// changed.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(RunnerTest, AnAssetsFolderWithoutGameDataIsRefusedAtOnceWithCodeTwo) {
  const fs::path empty = dir / "no data";
  fs::create_directories(empty / "data");
  // Two ways of having no data: a folder whose data subfolder is empty, and a folder that does not
  // exist. Both must give the same message and code.
  for (const fs::path& assets : {empty, dir / "missing"}) {
    AppRun r = run_app({"--headless", "--seconds", "30", "--assets", assets.string(), "--settings", (dir / "s.db").string()});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find(assets.string() + " holds no game data"), std::string::npos) << r.output;
    // A run that ends normally prints "quit after", so its absence shows that the game stopped
    // before playing its 30 seconds.
    EXPECT_EQ(r.output.find("quit after"), std::string::npos) << "it ran instead of refusing: " << r.output;
  }
  EXPECT_FALSE(fs::exists(dir / "s.db")) << "nothing is stored for a run that never began";
}

TEST_F(RunnerTest, AScreenshotThatCannotBeWrittenEndsTheRunWithANonZeroCodeAndTheReason) {
  // A folder that is a file is caught before the run; a place the picture cannot be made in at the
  // end (/proc, which even root cannot write files into) is caught when it is saved.
  const fs::path blocker = dir / "file";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // game looks at it.
  std::ofstream(blocker) << "x";
  for (const fs::path& shot : {blocker / "shot.png", fs::path("/proc/ww-shot.png")}) {
    // Starts through env instead of run_app, because screenshots need the window and the variables
    // let SDL work without a real display or sound device. The leak check of AddressSanitizer is
    // off so that its exit code cannot pass for the refusal under test.
    AppRun r = app::testing::run_process({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                          "ASAN_OPTIONS=detect_leaks=0", WW_APP_EXE, "--window", "200x300", "--seconds",
                                          "0.1", "--settings", (dir / "s.db").string(), "--screenshot", shot.string()});
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.exit_code, -1) << r.output;
    // The non-zero code alone could come from some other failure, so the reason and the path are
    // checked too.
    EXPECT_NE(r.output.find("Screenshot = cannot "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(shot.string()), std::string::npos) << r.output;
  }
}

TEST_F(RunnerTest, SettingsDumpOnlyReadsTheStoreAndLeavesADamagedOneWhereItIs) {
  const fs::path db = dir / "s.db";
  ASSERT_EQ(run_app({"--headless", "--seconds", "0.3", "--now", "2026-03-15T11:00:00", "--settings", db.string()}).exit_code, 0);
  // Taken after the game has exited and before the dump, so any difference later is the dump's
  // doing.
  const std::string stored = read_file(db);
  AppRun dump = run_app({"settings", "dump", "--settings", db.string()});
  EXPECT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_NE(dump.output.find("\"First\": 1"), std::string::npos) << dump.output;
  EXPECT_EQ(read_file(db), stored);

  const fs::path damaged = dir / "damaged.db";
  // Plain text in place of a database. The dump must report it and leave it byte for byte as it
  // was, not repair, rename or replace it.
  std::ofstream(damaged) << "this is not a settings store, but someone's file";
  const std::string before = read_file(damaged);
  AppRun r = run_app({"settings", "dump", "--settings", damaged.string()});
  EXPECT_EQ(r.exit_code, 3) << r.output;
  EXPECT_NE(r.output.find("not a database"), std::string::npos) << r.output;
  EXPECT_EQ(read_file(damaged), before);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The game's own lock file, its mark of a clean close and its run's log stay beside its store.
    const fs::path kind = entry.path().extension();
    if (kind != ".lock" && kind != ".clean-close" && kind != ".log") ++files;
  }
  // The two are s.db and damaged.db. A backup or a replacement store under another extension would
  // raise the count.
  EXPECT_EQ(files, 2) << "nothing moved aside or made beside the stores";
}

TEST_F(RunnerTest, SettingsDumpReadsAStoreInAFolderItMayNotWrite) {
  // Root is not held back by permission bits, so the test would prove nothing there.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every folder";
  const fs::path folder = dir / "locked";
  fs::create_directories(folder);
  const fs::path db = folder / "s.db";
  // The store has to be made while the folder is still writable.
  ASSERT_EQ(run_app({"--headless", "--seconds", "0.3", "--now", "2026-03-15T11:00:00", "--settings", db.string()}).exit_code, 0);
  fs::permissions(db, fs::perms::owner_read);
  // Read and execute let the owner list the folder and open files in it, but not create any, so a
  // dump that needed a lock or temporary file beside the store would fail.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  AppRun dump = run_app({"settings", "dump", "--settings", db.string()});
  // Restored right after the dump and before the checks, because TearDown cannot delete files from
  // a folder without write permission.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_NE(dump.output.find("\"First\": 1"), std::string::npos) << dump.output;
}

TEST_F(RunnerTest, TheAnalyticsLogHoldsEveryRecordOfTheRunAsJsonLines) {
  const fs::path records = dir / "analytics.jsonl";
  AppRun r = run_app({"--headless", "--seconds", "0.5", "--now", "2026-03-15T11:00:00", "--settings",
                      (dir / "s.db").string(), "--analytics-log", records.string()});
  ASSERT_EQ(r.exit_code, 0) << r.output;
  std::FILE* file = std::fopen(records.c_str(), "r");
  ASSERT_NE(file, nullptr);
  std::string text;
  // fgets takes at most 4095 characters at a time; a longer record arrives in pieces that are
  // joined again in text.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), file)) text += buffer.data();
  std::fclose(file);
  // The newline is part of the search, so the record must end there. The next check stops inside
  // the value, whose remainder is left open.
  EXPECT_NE(text.find("{\"kind\":\"log\",\"key\":\"T01\",\"value\":null}\n"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"kind\":\"log\",\"key\":\"T0F\",\"value\":\"U:"), std::string::npos) << text;
}

TEST_F(RunnerTest, QuitAtGateEndsTheRunRightAfterTheFrameTheHomeGateOpened) {
  // The gate opens on its first one-second check (the A/B answer is local): the data loads in that
  // frame, the day is rolled over and the stored copy of the dictionary takes its first ten words.
  const fs::path db = dir / "s.db";
  // The 30 seconds are only an upper limit: if the gate never opened, the run would still end, but
  // with a different frame count.
  AppRun r = run_app({"--headless", "--quit-at-gate", "--seconds", "30", "--settings", db.string()});
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("wordwheel = quit after 61 frames"), std::string::npos) << r.output;
  AppRun dump = run_app({"settings", "dump", "--settings", db.string()});
  ASSERT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_NE(dump.output.find("\"CheckDay\""), std::string::npos) << dump.output;
  int dictionary_marks = 0;
  // Counts the keys that begin with Extra. Searching on from at + 1 moves past the match just
  // found; starting again at the same position would never end.
  for (auto at = dump.output.find("\"Extra"); at != std::string::npos; at = dump.output.find("\"Extra", at + 1))
    ++dictionary_marks;
  EXPECT_EQ(dictionary_marks, 10) << dump.output;
}

}  // namespace
