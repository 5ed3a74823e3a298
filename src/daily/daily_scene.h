#pragma once
// PLACEHOLDER of the daily-challenge screen. Until that panel exists this holds only the class-wide
// flag the level data store reads; the daily screen takes the file over and keeps the name.
namespace wordwheel {

class DailyScene {
 public:
  // Set by the daily screen while a daily puzzle is being played: level lookups then go to the
  // daily table (DataManager::GetGameData).
  static inline bool Bo_DailyChallenge = false;
};

}  // namespace wordwheel
