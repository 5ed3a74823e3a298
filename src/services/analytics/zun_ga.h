#pragma once
// ZunGA: the game's one analytics facade. Panels report by event name; ZunGA turns each report
// into the service's records through ZunTarnAnalysis: counted events (Event), keyed events with a
// value (T06) and structured reports whose named fields are packed into the value (T08 ... T0U).
//
//   ZunGA::Event("Level_Hint");              // counted; the log says "ZunGA Event = Level_Hint"
//   ZunGA::T0C("Home_Shop");                 // remembers the store's source, reports "T0C"
//   ZunGA::T0O("Game_Watch", 1);             // "T0O" with "I:Game_Watch`R:1`S:0"
//
// The reports read the game's state when they are made (theme, coins, current level, daily
// challenge, install id); nothing is cached. A report never fails and nothing waits for it.
//
// The scene component holds the distribution channel; the operations are class-wide and work
// with or without it.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Log;
}

namespace wordwheel {

class ZunGA : public engine::Component {
 public:
  // Scene value: the distribution channel handed to the analytics packages.
  std::string channelId;

  static ZunGA* Instance() { return instance_; }

  // The source of the last store opening (T0C, and the reports' S); the store panel clears it when
  // it closes.
  static inline std::string StoreSource;
  // Seconds of play in the current level (T09's D): 0 when a level is built, raised every frame of play.
  static inline float LevelPlaySec = 0;
  // Coins spent on hints in the current level (T09's C): 0 when a level is built, +120 a paid hint.
  static inline int LevelHintCoins = 0;

  // The log the reports' lines go to (LogSystem's).
  static void BindLog(engine::Log* log);

  // The device's unique identifier (U).
  static std::string PlayerId();
  // The component's channelId; empty without the component.
  static std::string ChannelId();

  // The counted event `id`.
  static void Event(std::string_view id);
  // "T06" with the value `id` (the home screen's buttons).
  static void T06(std::string_view id);
  // A level was built: U, M, G.
  static void T08();
  // The level-clear panel opened: U, M, G, D, L, R, C, P, S.
  static void T09();
  // The store was opened from `s`; remembered in StoreSource.
  static void T0C(std::string_view s);
  // The start report: U, coins, unlocked levels, levels built, hints used.
  static void T0F();
  // Coins changed: item `e`, `c` coins, `o` 0 for a gain and 1 for a spend.
  static void T0G(std::string_view e, int c, int o);
  // A rewarded request for placement label `i` was made; `r` 1 when a video was ready.
  static void T0O(std::string_view i, int r);
  // A rewarded request ended for reason `e` ("close", "maxTimes", "1", "noAdv").
  static void T0R(std::string_view i, int r, std::string_view e);
  // An interstitial request ended for reason `e` ("close", "percent", "cdSeconds", "maxTimes",
  // "1", "noAdv").
  static void T0S(std::string_view i, int r, std::string_view e);
  // A hint was used in level `g`.
  static void T0U(std::string_view g, std::string_view i);

  // Reports the service's SDK keeps for other games; this one sends nothing for them.
  static void StartLevel(std::string_view) {}
  static void FinishLevel(std::string_view) {}
  static void FailLevel(std::string_view, std::string_view) {}
  static void PageBegin(std::string_view) {}
  static void PageEnd(std::string_view) {}
  static void SetUserLevel(std::string_view) {}
  static void Use(std::string_view, float, int = 1) {}
  static void Bonus(std::string_view, float, int = 1) {}

  // The derived values the reports carry.
  static std::string M();  // the theme id
  static std::string G();  // "Level N" or, in the daily challenge, "DailyLevel " + the level id
  static std::string S();  // StoreSource, or "Unknow" when empty
  static int R();          // the daily puzzle's weight: 20, 30, 40, 60, 80; 0 outside the daily
  static long long UnLockLevelCount();
  static std::string TarnOpenId();

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  static inline ZunGA* instance_ = nullptr;
};

}  // namespace wordwheel
