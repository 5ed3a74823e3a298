#pragma once
// TourSession: one fresh game for one view of the screenshot tour, on a theme and a screen shape.
// It has its own in-memory store (the player's real settings are never read or written), a fixed
// date and a fixed seed, so every run of the tour stages the same pictures.
//
// TourPlayer: the hands of the player on that game: time passes by whole frames of 1/60 s, taps
// and slides go through the headless pointer at the objects' places on screen.
//
//   TourSession session(log, 3, kTourShapes[1]);          // theme 3 at 9:19.5, headless
//   session.player().tap_button("Home", "Play");
//   session.player().run_seconds(1.5);
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "app/scene_services.h"
#include "app/tour/tour_views.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace engine {
class GameObject;
}

namespace app {

class TourPlayer {
 public:
  static constexpr float kStepSec = 1.0f / 60.0f;

  explicit TourPlayer(SceneServices& services) : services_(services) {}

  SceneServices& services() { return services_; }
  // The main canvas, every panel a direct child of it.
  engine::GameObject& canvas();

  void run_seconds(double seconds);
  // Called after every frame the player steps, tapping and sliding included: a window draws the
  // frame there. None by default (the tour photographs only the view it ends on).
  void set_after_frame(std::function<void()> after_frame) { after_frame_ = std::move(after_frame); }

  // Press and release on the centre of the first active object named `name` below the panel
  // `panel` (a child of the canvas), then half a second for the panel to answer. False when there
  // is no such object on screen.
  bool tap_button(std::string_view panel, std::string_view name);
  void tap(const engine::GameObject& target);

  // Presses on the wheel's letters that spell `word`, one after another a few frames apart, as a
  // finger on them; with `release` lets go on the last and waits for the judgement. False when the
  // wheel cannot spell the word.
  bool slide_word(std::string_view word, bool release = true);
  // Lifts the finger of a slide left pressed (slide_word with release false) and lets `seconds`
  // pass: the moment the word display shows its verdict, before the word is acted on.
  void release_slide(double seconds);
  // Slides every answer of the level still unfound.
  void solve_level();

  // The object's centre on the screen, in pixels.
  engine::Vec2 screen_point_of(const engine::GameObject& object) const;

 private:
  void step();

  SceneServices& services_;
  std::function<void()> after_frame_;
};

class TourSession {
 public:
  // The date every tour plays on (a weekday morning, the daily challenge open).
  static constexpr const char* kTourDate = "2026-03-16T10:00:00";
  static constexpr std::uint64_t kTourSeed = 1;

  // Headless unless `front_end` has a window; the screen's size is the shape's either way. The
  // game's files come from `assets_dir` (empty: the shipped assets, as --assets says).
  TourSession(engine::Log& log, int theme, const TourShape& shape, FrontEndParts front_end = {},
              const std::string& assets_dir = {});
  ~TourSession();

  SceneServices& services() { return *services_; }
  TourPlayer& player() { return *player_; }

 private:
  AppOptions options_;
  engine::SteppedLocalClock clock_;
  engine::Settings settings_;
  std::unique_ptr<SceneServices> services_;
  std::unique_ptr<TourPlayer> player_;
};

}  // namespace app
