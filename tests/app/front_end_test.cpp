// The window front end and the autoplay bot, run as a user or CI runs the executable: without a
// display, headless with the bot, and in SDL's off-screen window with a screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/app_process.h"

namespace {

namespace fs = std::filesystem;

using app::testing::AppRun;

AppRun run(const std::vector<std::string>& argv) { return app::testing::run_process(argv); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ww_front_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // A fresh player on a fixed day, so the first levels are the same every run; `before` comes
  // ahead of the game (an `env` that changes its environment).
  std::vector<std::string> game(const std::vector<std::string>& args, std::vector<std::string> before = {}) const {
    before.insert(before.end(), {WW_APP_EXE, "--seed", "5", "--now", "2026-03-15T11:00:00", "--settings",
                                 (dir / "s.db").string()});
    before.insert(before.end(), args.begin(), args.end());
    return before;
  }
  fs::path dir;
};

TEST_F(FrontEndTest, WithoutADisplayTheWindowSaysHowToRunHeadlessOrUnderXvfbAndExitsTwo) {
  AppRun r = run(game({"--seconds", "1"}, {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}));
  EXPECT_EQ(r.exit_code, 2) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("xvfb-run"), std::string::npos) << r.output;
}

TEST_F(FrontEndTest, TheBotWinsItsLevelsHeadlessWithOneLinePerLevelAndTheProgressIsStored) {
  AppRun r = run(game({"--headless", "--autoplay", "2"}));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(count_of(r.output, "autoplay = won level"), 2) << r.output;
  EXPECT_NE(r.output.find("autoplay = won level 1_1 (1 of 2)"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("autoplay = won level 1_2 (2 of 2)"), std::string::npos) << r.output;
  AppRun dump = run({WW_APP_EXE, "settings", "dump", "--settings", (dir / "s.db").string()});
  EXPECT_NE(dump.output.find("\"CurrentLevel\": \"1_3\""), std::string::npos) << dump.output;
}

TEST_F(FrontEndTest, WithNoScreenReaderToReachTheGamesAnnouncementsAreLogLinesSeenWhenVerbose) {
  AppRun r = run(game({"--headless", "--autoplay", "1", "--verbose"}));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  // Level 1_1 of the shipped table: t, s, i with its and sit.
  for (const char* said : {"Announce = Level 1, 3 letters: T S I, 2 words to find", "Announce = ITS found",
                           "Announce = SIT found", "Announce = Level 1 cleared"})
    EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
  // The next level, without --verbose: the console keeps to the run's own lines.
  AppRun quiet = run(game({"--headless", "--autoplay", "1"}));
  ASSERT_EQ(quiet.exit_code, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("Announce = "), std::string::npos) << quiet.output;
}

TEST_F(FrontEndTest, TheBotTapsThroughEveryScriptedDialogOfTheFirstChaptersAndDoesNotGetStuck) {
  // Level 2_5 opens a how-to-play page after a dozen level-clear taps: a bot that counted those
  // taps against the page stood before it for good.
  AppRun r = run(game({"--headless", "--autoplay", "12"}));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(count_of(r.output, "autoplay = won level"), 12) << r.output;
  EXPECT_NE(r.output.find("won level 2_5 (10 of 12)"), std::string::npos) << r.output;
}

TEST_F(FrontEndTest, AWindowDrawsTheGameTheBotPlaysItAndTheScreenshotIsFarFromBlank) {
  const fs::path shot = dir / "shot.png";
  // The GL driver behind the window keeps allocations past its unloading, where a leak checker
  // cannot even name it; the game's own leaks are checked by the headless runs and the unit tests.
  AppRun r = run(game({"--window", "360x640", "--autoplay", "1", "--speed", "4", "--screenshot", shot.string()},
                      {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(count_of(r.output, "autoplay = won level"), 1) << r.output;
  EXPECT_NE(r.output.find("Window = first frame drawn"), std::string::npos) << r.output;
  ASSERT_TRUE(fs::exists(shot)) << r.output;
  // A blank or one-colour window has a handful of colours; the drawn game has thousands.
  AppRun check = run({WW_SHOTCHECK_EXE, shot.string(), "500"});
  EXPECT_EQ(check.exit_code, 0) << check.output;
  EXPECT_NE(check.output.find("360 x 640"), std::string::npos) << check.output;
}

TEST_F(FrontEndTest, ShotcheckFailsAOneColourPictureAndAFileThatIsNoPng) {
  // The check CI relies on must fail a blank window, or it checks nothing.
  const fs::path blank = dir / "blank.png";
  {
    // The smallest valid PNG of one black pixel.
    static const unsigned char kOnePixel[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53,
        0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0x60, 0x60, 0x60, 0x00,
        0x00, 0x00, 0x04, 0x00, 0x01, 0x27, 0x34, 0x27, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E,
        0x44, 0xAE, 0x42, 0x60, 0x82};
    std::FILE* f = std::fopen(blank.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(kOnePixel, 1, sizeof kOnePixel, f);
    std::fclose(f);
  }
  EXPECT_EQ(run({WW_SHOTCHECK_EXE, blank.string()}).exit_code, 1);
  EXPECT_EQ(run({WW_SHOTCHECK_EXE, (dir / "missing.png").string()}).exit_code, 2);
}

}  // namespace
