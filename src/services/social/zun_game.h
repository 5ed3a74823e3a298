#pragma once
// ZunGame: the leaderboard front end. The scene sets the two leaderboard ids (publisher settings).
//
//   ReportScore(score)  keeps the best score of this process (maxScore) and reports that best:
//                       Android to the games service's leaderboardId_android; iPhone, when signed
//                       in, to leaderboardId_ios. A lower score never lowers what is reported.
//   ShowLeaderboard()   shows the leaderboard screen when signed in; otherwise signs in first —
//                       on success reports maxScore again and shows the screen, on failure shows
//                       a message asking the player to sign in.
// Other platforms: nothing. The iPhone adapter also signs in once when the component starts.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace wordwheel {

class GamesService;

class ZunGame : public engine::Component {
 public:
  std::string leaderboardId_android;
  std::string leaderboardId_ios;

  static ZunGame* Instance() { return instance_.get(); }
  static inline std::int64_t maxScore = 0;

  static void ReportScore(std::int64_t score);
  static void ShowLeaderboard();

 protected:
  void awake() override;
  void start() override;

 private:
  static GamesService* Service();
  static void Submit();
  static inline engine::Handle<ZunGame> instance_;
};

}  // namespace wordwheel
