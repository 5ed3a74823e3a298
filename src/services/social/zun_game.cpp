/*
 * Keeps a best score for the process and takes it to the platform's leaderboard. ReportScore
 * raises maxScore and Submit sends it; ShowLeaderboard signs in first when needed, and its success
 * callbacks call Submit before opening the screen, so a score made while signed out is sent then.
 * Static calls find the component and its ids through instance_, set in awake.
 */
#include "src/services/social/zun_game.h"

#include <algorithm>

#include "engine/core/world.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/social/games_service.h"

namespace wordwheel {

void ZunGame::awake() { instance_ = *this; }

void ZunGame::start() {
  if (!NativeBridge::IsIPhone()) return;
  if (GamesService* service = Service()) service->Authenticate([](bool) {});
}

GamesService* ZunGame::Service() {
  ZunGame* game = Instance();
  return game ? game->world().find_service<GamesService>() : nullptr;
}

void ZunGame::Submit() {
  ZunGame* game = Instance();
  if (!game) return;
  if (NativeBridge::IsAndroid()) {
    ZunGooglePlay::SubmitScore(game->leaderboardId_android, maxScore);
  } else if (NativeBridge::IsIPhone()) {
    GamesService* service = Service();
    if (service && service->IsAuthenticated()) service->ReportScore(maxScore, game->leaderboardId_ios);
  }
}

void ZunGame::ReportScore(std::int64_t score) {
  // With maxScore at 500, a score of 300 leaves it at 500, and 500 is submitted again.
  maxScore = std::max(maxScore, score);
  Submit();
}

void ZunGame::ShowLeaderboard() {
  ZunGame* game = Instance();
  if (!game) return;
  if (NativeBridge::IsAndroid()) {
    // Copied because the callback below can run after this call has returned; it then needs no
    // component to get the id.
    const std::string board = game->leaderboardId_android;
    if (ZunGooglePlay::IsConnected()) {
      ZunGooglePlay::ShowLeaderboards(board);
      return;
    }
    auto cbi = std::make_shared<CallBackInfo>();
    cbi->Add(ConnectResult::成功, [board] {
      Submit();
      ZunGooglePlay::ShowLeaderboards(board);
    });
    cbi->Add(ConnectResult::失败, [] { ZunAPP::ShowMessage("Please Sign in to Google Play"); });
    ZunGooglePlay::Connect(cbi);
  } else if (NativeBridge::IsIPhone()) {
    GamesService* service = Service();
    if (!service) return;
    if (service->IsAuthenticated()) {
      service->ShowLeaderboardUI();
      return;
    }
    service->Authenticate([](bool signed_in) {
      if (!signed_in) {
        ZunAPP::ShowMessage("Please Sign in to Game Center");
        return;
      }
      Submit();
      // The answer arrives later, so the service is looked up again rather than captured.
      if (GamesService* s = Service()) s->ShowLeaderboardUI();
    });
  }
}

}  // namespace wordwheel
