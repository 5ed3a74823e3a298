#include "app/scene_services.h"

#include "app/game_host.h"
#include "app/install_layout.h"

namespace app {

std::vector<std::filesystem::path> asset_roots(const AppOptions& options) {
  std::vector<std::filesystem::path> roots;
  // An installed game keeps the shipped files and the baked ones in one folder of its prefix; the
  // build tree's folders are not looked at then, even where the build tree is still there.
  const std::filesystem::path installed = installed_assets_dir();
  if (!options.assets_dir.empty()) {
    roots.emplace_back(options.assets_dir);
    if (!installed.empty()) roots.push_back(installed);  // its art under the folder given
  } else if (!installed.empty()) {
    roots.push_back(installed);
  } else {
#ifdef WW_DEFAULT_ASSETS_DIR
    roots.emplace_back(WW_DEFAULT_ASSETS_DIR);
#else
    roots.emplace_back("assets");
#endif
  }
#ifdef WW_GENERATED_ASSETS_DIR
  // The art and sound the build baked; shipped files of the same name in the first root win.
  if (installed.empty() && std::filesystem::is_directory(WW_GENERATED_ASSETS_DIR)) roots.emplace_back(WW_GENERATED_ASSETS_DIR);
#endif
  return roots;
}

namespace {

// seed_given keeps an explicit --seed 0 apart from no seed. Otherwise the start time is the seed,
// so repeating the same --now at the same offset repeats the seed.
std::uint64_t seed_for(const AppOptions& options, const engine::DateTime& now) {
  return options.seed_given ? options.seed : static_cast<std::uint64_t>(now.ticks());
}

}  // namespace

SceneServices::SceneServices(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
                             engine::Settings& settings, FrontEndParts front_end)
    : log_(log),
      clock_(clock),
      settings_(settings),
      random_(seed_for(options, clock.now())),
      assets_(asset_roots(options), log),
      audio_(front_end.audio ? *front_end.audio : audio_backend_),
      input_(pointer_),
      world_(std::make_unique<engine::World>()) {
  engine::World& world = *world_;
  application_.platform = front_end.platform;
  world.provide<engine::Log>(log_);
  world.provide<engine::LocalClock>(clock_);
  world.provide<engine::Random>(random_);
  world.provide<engine::Assets>(assets_);
  world.provide<engine::Application>(application_);
  if (front_end.text_measurer) world.provide<engine::TextMeasurer>(*front_end.text_measurer);
  world.provide<engine::Announcer>(front_end.announcer ? *front_end.announcer : logged_announcements_);
  if (front_end.browser) world.provide<engine::Browser>(*front_end.browser);
  if (front_end.has_window) {
    input_.set_screen_size_px(front_end.window_size_px);
    world.provide<engine::Camera>(input_.camera());
  } else {
    input_.set_screen_size_px({options.screen_width_px, options.screen_height_px});
  }
  input_.attach_to(world);
  keyboard_.attach_to(world);  // after the pointer: a key hears whether the pointer is down
  audio_.attach_to(world);
  routines_.attach(world);
  tweens_.attach(world);
  settings_.attach_to(world);
  game_ = std::make_unique<GameHost>(options, log_, settings_, assets_);
  game_->build(world);
}

// The world goes while the game and services still exist. The commit comes last, so settings
// changed during teardown are included.
SceneServices::~SceneServices() {
  world_.reset();
  game_.reset();
  settings_.commit();
}

// A frame sees the time at its start: from 11:00:00, the second step of 0.5 s runs at 11:00:00.5.
void SceneServices::step(float dt_sec) {
  world_->step(dt_sec);
  clock_.advance(dt_sec);
}

void SceneServices::entered_background() { game_->entered_background(); }

void SceneServices::set_paused(bool paused) { game_->set_paused(paused); }

}  // namespace app
