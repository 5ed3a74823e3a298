#pragma once
// GamesService: the iPhone games service (sign-in, scores, the leaderboard screen). The phone
// build provides one to the world; without one, the iPhone leaderboard operations do nothing.
// Answers come later, on the main thread.
#include <cstdint>
#include <functional>
#include <string_view>

namespace wordwheel {

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual bool IsAuthenticated() = 0;
  virtual void Authenticate(std::function<void(bool signed_in)> done) = 0;
  // The outcome of a report is not used.
  virtual void ReportScore(std::int64_t score, std::string_view leaderboard_id) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace wordwheel
