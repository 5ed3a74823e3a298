#pragma once
// AutoplayBot: plays levels as a person would, through the pointer only (--autoplay N).
//
// Every frame it looks at what the screen shows and, when nothing it started is still going on:
//   - the level panel in play: picks the first unfound answer, finds a wheel letter for each of its
//     letters (each letter object once), and slides as a finger does: presses on the first letter's
//     centre, moves the pointer every frame along straight lines from centre to centre at a
//     finger's speed (10 units a second), rests a moment on the last and releases there; then
//     waits for the judgement before the next word. So it meets every letter a finger would pass;
//   - the home screen: taps Play;
//   - any other panel on top (level clear, dialogs, tips): taps its way on — the panel itself
//     when it is a button (the level clear's "tap to continue"), else the first of its buttons
//     named like a way on or a way out (Continue, Close, Later, ...).
// With --daily (AutoplayBot(services, N, true)) it plays today's daily puzzles instead: from the
// home screen it taps the Daily button, on the daily screen Play, and after a day's fifth puzzle it
// taps through the level clear and is finished two seconds after the daily screen is back. Before
// chapter 8 (the Daily button locked) it says so and stops at once, exit 4; a day already solved
// ends the run on the daily screen with the puzzles won so far, exit 0.
// It logs one line per level won and is finished two seconds after the N-th win (so the level-clear
// panel shows in a screenshot), exit code 0; with no win for two game minutes it gives up, exit 4.
// With WW_AUTOPLAY_TRACE set in the environment it also logs every tap and swipe.
// Positions are the objects' world positions through the input system's camera, so the bot plays
// the same at any window size.
#include <deque>
#include <string>
#include <vector>

#include "app/frame_driver.h"
#include "app/runner.h"
#include "app/scene_services.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace app {

class AutoplayBot : public FrameDriver {
 public:
  static constexpr float kGiveUpSec = 120;
  static constexpr float kLingerSec = 2;

  AutoplayBot(SceneServices& services, int levels, bool daily = false);

  void before_frame() override;
  bool finished() const override { return finished_; }
  int exit_code() const override { return exit_code_; }
  int levels_won() const { return won_; }

 private:
  struct PointerStep {
    enum Kind { Press, Move, Release, Wait } kind;
    engine::Vec2 position_px;
  };

  void watch_for_wins();
  void decide();
  bool play_a_word();
  // Press at the first point, slide through the others, release at the last.
  void slide_through(const std::vector<engine::Vec2>& points_px);
  bool tap_through(engine::GameObject& canvas);
  // The home screen and the daily screen in daily mode; true when it acted (or stopped the run).
  bool on_home_for_daily(engine::GameObject& home);
  bool on_daily_screen(engine::GameObject& daily);
  void finish_soon();
  void tap(const engine::GameObject& target);
  engine::Vec2 screen_point_of(const engine::GameObject& object) const;
  void wait_frames(int frames);
  void trace(const std::string& what) const;

  SceneServices& services_;
  int levels_;
  bool daily_;
  int won_ = 0;
  bool finished_ = false;
  int exit_code_ = 0;
  std::deque<PointerStep> steps_;
  bool was_playing_ = false;
  std::string playing_level_;
  int playing_target_ = 0;  // the daily puzzle's target score, read as it starts
  int playing_daily_index_ = -1;  // which of the day's puzzles (0..4) is being played
  long frame_ = 0;
  long last_progress_frame_ = 0;
  long finish_at_frame_ = -1;
  std::string last_tapped_;
  int same_tap_count_ = 0;
  bool trace_;  // WW_AUTOPLAY_TRACE set: a log line per tap and swipe
};

}  // namespace app
