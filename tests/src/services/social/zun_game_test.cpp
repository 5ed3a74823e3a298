// Leaderboards: the best score of the run, sign-in first where needed, on each phone.
#include "src/services/social/zun_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/services/bridge/native_bridge.h"
#include "src/services/social/games_service.h"
#include "tests/src/services/bridge/native_call_printer.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

// Stands in for the phone's games service. Authenticate only stores its callback, so a test
// decides through Answer when the sign-in ends and how.
class FakeGamesService : public GamesService {
 public:
  bool IsAuthenticated() override { return signed_in; }
  void Authenticate(std::function<void(bool)> done) override {
    ++sign_ins;
    pending = std::move(done);
  }
  void ReportScore(std::int64_t score, std::string_view id) override {
    reports.push_back(std::string(id) + ":" + std::to_string(score));
  }
  void ShowLeaderboardUI() override { ++screens; }
  void Answer(bool ok) {
    // The state changes before the callback runs, so code inside the callback already sees the new
    // answer from IsAuthenticated.
    signed_in = ok;
    // The callback is taken out of pending before it is called. It may then start another sign-in
    // without having its new callback wiped, and a second Answer does not run the old one again.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(ok);
  }

  bool signed_in = false;
  int sign_ins = 0;
  int screens = 0;
  std::vector<std::string> reports;
  std::function<void(bool)> pending;
};

class ZunGameTest : public GameFixture {
 protected:
  void StartOn(RuntimePlatform platform) {
    // The platform has to be set before Start(), because what happens at start depends on it: on
    // iPhone a sign-in is requested.
    application.platform = platform;
    Start();
    world->provide<GamesService>(games);
    // A static value that outlives the scene, so the best score of an earlier test would otherwise
    // leak into this one.
    ZunGame::maxScore = 0;
    ZunGame::Instance()->leaderboardId_android = "board_android";
    ZunGame::Instance()->leaderboardId_ios = "board_ios";
    Step();
    // Drops the calls made during start, so the tests count only their own.
    native.Clear();
  }
  // Also checks that each submission names the Android board, so it suits only tests on Android.
  std::vector<std::int64_t> SubmittedScores() {
    std::vector<std::int64_t> scores;
    for (const NativeCall& c : native.CallsTo("SubmitScore")) {
      EXPECT_EQ(c.args.at(0), NativeArg{std::string("board_android")});
      scores.push_back(std::get<std::int64_t>(c.args.at(1)));
    }
    return scores;
  }
  FakeGamesService games;
};

TEST_F(ZunGameTest, ALowerScoreStillReportsTheBestOfTheRun) {
  StartOn(RuntimePlatform::Android);
  ZunGame::ReportScore(80);
  ZunGame::ReportScore(50);
  // The 50 does not go out as 50: the best so far, 80, is submitted a second time.
  EXPECT_EQ(SubmittedScores(), (std::vector<std::int64_t>{80, 80}));
  EXPECT_EQ(ZunGame::maxScore, 80);
}

TEST_F(ZunGameTest, OnIPhoneScoresGoOnlyWhileSignedInAndTheAdapterSignsInAtStart) {
  StartOn(RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(games.sign_ins, 1);
  // The sign-in is still open, so 30 is kept but not sent. Signing in sends nothing by itself
  // here; the later report of 20 carries the 30.
  ZunGame::ReportScore(30);
  EXPECT_TRUE(games.reports.empty());
  games.Answer(true);
  ZunGame::ReportScore(20);
  EXPECT_EQ(games.reports, std::vector<std::string>{"board_ios:30"});
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(ZunGameTest, AndroidShowsTheBoardAtOnceWhenConnected) {
  StartOn(RuntimePlatform::Android);
  native.Answer(java::kZunGooglePlay, "IsConnected", true);
  ZunGame::ShowLeaderboard();
  EXPECT_TRUE(native.CallsTo("Connect").empty());
  ASSERT_EQ(native.CallsTo("ShowLeaderboards").size(), 1u);
  EXPECT_EQ(native.CallsTo("ShowLeaderboards")[0].args, (NativeArgs{std::string("board_android")}));
}

TEST_F(ZunGameTest, AndroidConnectsFirstAndOnSuccessReportsAgainThenShows) {
  StartOn(RuntimePlatform::Android);
  ZunGame::ReportScore(70);
  // Forgets the first submission of 70, so the one found below can only come from the successful
  // connection.
  native.Clear();
  ZunGame::ShowLeaderboard();
  ASSERT_EQ(native.CallsTo("Connect").size(), 1u);
  EXPECT_TRUE(native.CallsTo("ShowLeaderboards").empty());
  native.Reply("ZunGooglePlay_OnConnectResult", "GooglePlay|onConnected");
  Step();
  EXPECT_EQ(SubmittedScores(), std::vector<std::int64_t>{70});
  ASSERT_EQ(native.CallsTo("ShowLeaderboards").size(), 1u);
  // Report, then show.
  EXPECT_EQ(native.calls().back().method, "ShowLeaderboards");
}

TEST_F(ZunGameTest, AFailedSignInAsksThePlayerToSignIn) {
  StartOn(RuntimePlatform::Android);
  ZunGame::ShowLeaderboard();
  native.Reply("ZunGooglePlay_OnConnectResult", "GooglePlay|onConnectionFailed");
  Step();
  EXPECT_TRUE(native.CallsTo("ShowLeaderboards").empty());
  ASSERT_EQ(native.CallsTo("ShowMessage").size(), 1u);
  EXPECT_EQ(native.CallsTo("ShowMessage")[0].args,
            (NativeArgs{std::string("Please Sign in to Google Play")}));

  StartOn(RuntimePlatform::IPhonePlayer);
  // Counters in games run on across the second start. Android added no sign-in, so the one at
  // start and the one from ShowLeaderboard make 2. The two refusals together give a single
  // message.
  games.Answer(false);  // the sign-in at start
  ZunGame::ShowLeaderboard();
  EXPECT_EQ(games.sign_ins, 2);
  games.Answer(false);
  EXPECT_EQ(games.screens, 0);
  ASSERT_EQ(native.CallsTo("ZuniOS_ShowMessage").size(), 1u);
  EXPECT_EQ(native.CallsTo("ZuniOS_ShowMessage")[0].args,
            (NativeArgs{std::string("Please Sign in to Game Center")}));
}

TEST_F(ZunGameTest, OnIPhoneASuccessfulSignInReportsTheBestThenShowsTheScreen) {
  StartOn(RuntimePlatform::IPhonePlayer);
  games.Answer(false);
  // Not signed in, so 90 is only remembered. The sign-in that ShowLeaderboard asks for then sends
  // it before the screen opens.
  ZunGame::ReportScore(90);
  ZunGame::ShowLeaderboard();
  games.Answer(true);
  EXPECT_EQ(games.reports, std::vector<std::string>{"board_ios:90"});
  EXPECT_EQ(games.screens, 1);
  ZunGame::ShowLeaderboard();  // signed in now: straight to the screen
  EXPECT_EQ(games.screens, 2);
  EXPECT_EQ(games.sign_ins, 2);
}

TEST_F(ZunGameTest, TheDesktopDoesNothing) {
  StartOn(RuntimePlatform::Other);
  ZunGame::ReportScore(10);
  ZunGame::ShowLeaderboard();
  EXPECT_TRUE(native.calls().empty());
  EXPECT_EQ(games.sign_ins, 0);
  EXPECT_EQ(ZunGame::maxScore, 10) << "the best score is still kept";
}

}  // namespace
}  // namespace wordwheel::testing
