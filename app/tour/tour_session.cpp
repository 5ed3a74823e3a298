/*
 * Plays a game by simulated touch: objects are looked up by name or letter, turned into screen
 * points and pressed through the services' pointer. TourSession builds the game from its own
 * options, clock and settings, then puts a TourPlayer on it. The player's time runs through
 * step(), so the after-frame callback sees the frames of taps, slides and plain waits alike.
 */
#include "app/tour/tour_session.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/memory_settings_backend.h"
#include "src/core/game_manager.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"

namespace app {
namespace {

// A finger rests this long on each letter of a slide, and the judgement comes 0.12 s after the
// release, the rows fill after it.
constexpr int kFramesPerLetter = 4;
// At 1/60 s a frame this is 36 frames.
constexpr double kJudgementSec = 0.6;
constexpr double kAnswerAfterTapSec = 0.5;

// Depth first, parent before children, with `root` itself a candidate. An inactive object of that
// name does not end the search, so a hidden duplicate cannot mask a visible one later in the tree.
// Null when nothing matches.
engine::GameObject* find_active(engine::GameObject& root, std::string_view name) {
  if (root.name() == name && root.active_in_hierarchy()) return &root;
  for (int i = 0; i < root.child_count(); ++i)
    if (engine::GameObject* found = find_active(root.child(i), name)) return found;
  return nullptr;
}

AppOptions tour_options(const TourShape& shape, const std::string& assets_dir) {
  AppOptions options;
  options.assets_dir = assets_dir;
  options.headless = true;
  options.seed = TourSession::kTourSeed;
  options.seed_given = true;
  options.screen_width_px = static_cast<float>(shape.width_px);
  options.screen_height_px = static_cast<float>(shape.height_px);
  return options;
}

}  // namespace

// Falls back to the world's root while there is no GameScene or its object has no parent, so a
// lookup by name still has a tree to search.
engine::GameObject& TourPlayer::canvas() {
  wordwheel::GameScene* game = wordwheel::GameScene::instance;
  engine::GameObject* canvas = game ? game->game_object().parent() : nullptr;
  return canvas ? *canvas : services_.world().root();
}

void TourPlayer::step() {
  services_.step(kStepSec);
  if (after_frame_) after_frame_();
}

void TourPlayer::run_seconds(double seconds) {
  // Rounds to the nearest frame, so 0.5 s is 30 steps and a product such as 4 * kStepSec cannot
  // lose a frame to truncation. Less than half a frame steps nothing.
  const long frames = std::lround(seconds / kStepSec);
  for (long i = 0; i < frames; ++i) step();
}

engine::Vec2 TourPlayer::screen_point_of(const engine::GameObject& object) const {
  const engine::Transform& t = object.transform();
  // The rect's middle, not the object's origin: a rect from (0, 0) to (100, 40) gives (50, 20).
  // Without a rect the origin itself is used.
  const engine::Vec2 centre_local = t.has_rect() ? (t.rect_min() + t.rect_max()) * 0.5f : engine::Vec2{};
  const engine::Vec3 world = t.transform_point({centre_local.x, centre_local.y, 0});
  return services_.input().camera().world_to_screen(world.xy());
}

void TourPlayer::tap(const engine::GameObject& target) {
  // Taken once, so the release lands where the press did even if the target moves in the frame
  // between them.
  const engine::Vec2 at = screen_point_of(target);
  services_.pointer().press(at);
  step();
  services_.pointer().release_at(at);
  step();
  run_seconds(kAnswerAfterTapSec);
}

bool TourPlayer::tap_button(std::string_view panel, std::string_view name) {
  engine::GameObject* panel_object = find_active(canvas(), panel);
  engine::GameObject* target = panel_object ? find_active(*panel_object, name) : nullptr;
  if (!target) {
    services_.log().error("tour = no " + std::string(name) + " on " + std::string(panel) + " to tap");
    return false;
  }
  tap(*target);
  return true;
}

// The whole path is found before the pointer is touched, so a false return leaves no press behind
// and no time passed. Each wheel letter serves once: "tot" needs two separate t's.
bool TourPlayer::slide_word(std::string_view word, bool release) {
  wordwheel::GameScene* scene = wordwheel::GameScene::instance;
  engine::GameObject* wheel = scene ? scene->LettersGroup.get() : nullptr;
  if (!wheel) return false;
  const std::vector<wordwheel::Letter*> letters = wheel->get_components_in_children<wordwheel::Letter>();
  std::vector<const wordwheel::Letter*> path;
  std::set<const wordwheel::Letter*> used;
  for (char c : word) {
    const std::string wanted(1, c);
    auto it = std::find_if(letters.begin(), letters.end(), [&](const wordwheel::Letter* l) {
      return l->Content == wanted && !used.count(l);
    });
    if (it == letters.end()) return false;
    used.insert(*it);
    path.push_back(*it);
  }
  if (path.empty()) return false;
  // From letter centre to letter centre: the tour stages what a slide shows, whatever the wheel's
  // touch areas make of the way between two letters.
  services_.pointer().press(screen_point_of(path.front()->game_object()));
  // Three letters with release take 3 * 4 frames of resting plus 36 for the judgement, 48 in all.
  for (std::size_t i = 1; i < path.size(); ++i) {
    run_seconds(kFramesPerLetter * kStepSec);
    services_.pointer().move_to(screen_point_of(path[i]->game_object()));
  }
  run_seconds(kFramesPerLetter * kStepSec);
  if (release) {
    services_.pointer().release_at(screen_point_of(path.back()->game_object()));
    run_seconds(kJudgementSec);
  }
  return true;
}

void TourPlayer::release_slide(double seconds) {
  services_.pointer().release();
  run_seconds(seconds);
}

void TourPlayer::solve_level() {
  // The words are copied out first, because each slide steps the game and can change the rows
  // being read.
  std::vector<std::string> unfound;
  for (const auto& row_handle : wordwheel::GameScene::List_EmptyAnswer)
    if (const wordwheel::EmptyAnswer* row = row_handle.get(); row && !row->IsFound())
      unfound.push_back(row->Answer);
  for (const std::string& word : unfound) slide_word(word);
}

TourSession::TourSession(engine::Log& log, int theme, const TourShape& shape, FrontEndParts front_end,
                         const std::string& assets_dir)
    : options_(tour_options(shape, assets_dir)),
      clock_(*engine::DateTime::parse(kTourDate)),
      settings_(std::make_unique<engine::MemorySettingsBackend>(), log) {
  if (front_end.has_window) front_end.window_size_px = {options_.screen_width_px, options_.screen_height_px};
  services_ = std::make_unique<SceneServices>(options_, log, clock_, settings_, front_end);
  player_ = std::make_unique<TourPlayer>(*services_);
  // Chosen after the panels are built, as the chooser does: a panel that draws its theme only
  // when it is built still shows the first theme's art in the pictures of the others.
  wordwheel::GameManager::SetThemeID(theme);
}

TourSession::~TourSession() {
  // The player holds a reference to the services, so it goes first.
  player_.reset();
  services_.reset();
}

}  // namespace app
