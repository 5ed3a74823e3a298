#pragma once
// Everything the scene stands on, made once per run from the options: the world, and the pieces
// of the machine handed to it as services (clock, chance, settings, assets, sound, pointer, keys, HTTP,
// the screen reader's announcer).
// The headless loop and the window front end both run a SceneServices.
#include <filesystem>
#include <memory>
#include <vector>

#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/net/browser.h"
#include "engine/resources/assets.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "engine/settings/settings.h"
#include "engine/ui/announcer.h"
#include "engine/ui/text_measurer.h"

namespace app {

// Where the run finds its files, first root first: the --assets folder if given, else the installed
// game's assets folder (app/install_layout.h), else the source tree's assets/; then the baked art and
// sound (the installed folder, or the build's own).
std::vector<std::filesystem::path> asset_roots(const AppOptions& options);

// Binds the game to this run's services and builds its scene (game_host.cpp).
class GameHost;

// What a front end with real devices puts in place of the headless pieces; each may be left null.
// They must outlive the SceneServices made with them.
struct FrontEndParts {
  engine::AudioBackend* audio = nullptr;                // null: the silent headless device
  engine::TextMeasurer* text_measurer = nullptr;  // null: texts are measured by estimate
  // The window's size in pixels; the camera then also serves the canvas, which follows resizes.
  bool has_window = false;
  engine::Vec2 window_size_px{};
  // What the game is told it runs on; a phone only where a caller shows phone-only panels (the tour).
  engine::RuntimePlatform platform = engine::RuntimePlatform::Other;
  // The player's screen reader; null: what the game announces goes to the log.
  engine::Announcer* announcer = nullptr;
  // The machine's browser, for pages read outside the game; null: none (the game shows them itself).
  engine::Browser* browser = nullptr;
};

class SceneServices {
 public:
  // `log`, `clock` and `settings` must outlive this.
  SceneServices(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
                engine::Settings& settings, FrontEndParts front_end = {});
  ~SceneServices();

  engine::World& world() { return *world_; }
  engine::Log& log() { return log_; }
  engine::SteppedLocalClock& clock() { return clock_; }
  engine::QueuedPointerSource& pointer() { return pointer_; }
  engine::InputSystem& input() { return input_; }
  engine::QueuedKeySource& keys() { return keys_; }

  // One frame of `dt_sec`: the world steps and the wall clock follows.
  void step(float dt_sec);

  // The front end's window went to the background, or was paused or resumed (GameHost tells the game).
  void entered_background();
  void set_paused(bool paused);

 private:
  // Declared in the order they may be destroyed last: the world goes first, while every service
  // it points at is still there.
  engine::Log& log_;
  engine::LogAnnouncer logged_announcements_{log_};
  engine::SteppedLocalClock& clock_;
  engine::Settings& settings_;
  engine::Random random_;
  engine::Assets assets_;
  engine::QueuedPointerSource pointer_;
  // Counts its starts only: a run may last for hours.
  engine::HeadlessAudioBackend audio_backend_{engine::HeadlessAudioBackend::StartedKeys::Counted};
  engine::AudioMixer audio_;
  engine::InputSystem input_;
  engine::QueuedKeySource keys_;
  engine::Keyboard keyboard_{keys_};
  engine::RoutineRunner routines_;
  engine::Tweener tweens_;
  engine::Application application_;
  std::unique_ptr<GameHost> game_;  // the game's static links, undone before the world goes
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
