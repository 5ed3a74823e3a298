/*
 * Dresses the tiles by chapter at each activation and turns a tap into a stored theme. A tap on a
 * tile is tested against the lock label drawn at activation, not against the chapter again, so
 * what the player sees decides. Accepted choices meet in Select, which stores the id and then
 * closes both panels. The marker is placed by Check, run once after the first frame and again at
 * each CheckTheme until on_disable.
 */
#include "src/themes/theme_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/routine/routine_runner.h"
#include "src/core/game_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;
constexpr int kLastTheme = ThemeScene::kThemeCount;
constexpr std::string_view kThemeNames[ThemeScene::kThemeCount] = {"Sunset", "Ocean", "Meadow", "Starry Night",
                                                                   "Candy"};

// Without a SceneManager nothing closes, but the choice Select stored before this call stands.
void CloseChooserAndMenu() {
  if (SceneManager* m = SceneManager::instance) {
    m->CloseScene(SceneName::Theme);
    m->CloseScene(SceneName::Menu);
  }
}

}  // namespace

// Themes 1 and 5 fall to the default, 1, which CurrentChapter also returns when nothing is stored.
int ThemeScene::UnlockChapter(int theme) {
  switch (theme) {
    case 2:
      return 7;
    case 3:
      return 17;
    case 4:
      return 25;
    default:
      return 1;
  }
}

std::string_view ThemeScene::ThemeName(int theme) {
  return theme >= 1 && theme <= kThemeCount ? kThemeNames[theme - 1] : std::string_view{};
}

int ThemeScene::CurrentChapter() { return PlayerPrefs::GetInt("Chapter", 1); }

void ThemeScene::on_enable() {
  engine::start_routine(*this, PlaceMarkerAtEndOfFrame());
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { Check(); });
  const float grey = kLockedGrey / 255.0f;
  const int chapter = CurrentChapter();
  for (int theme = 2; theme <= kThemeCount; ++theme) {
    // In chapter 17, themes 2 (7), 3 (17) and 5 (1) are open and theme 4 (25) stays grey.
    const bool open = chapter >= UnlockChapter(theme);
    if (engine::Image* tile = Array_ThemeImg[theme - 2].get())
      tile->set_color(open ? engine::Color::white() : engine::Color{grey, grey, grey, 1});
    if (engine::GameObject* lock = Array_UnlockTip[theme - 2].get()) lock->set_active(!open);
  }
}

void ThemeScene::on_disable() { theme_changed_.reset(); }

engine::Routine ThemeScene::PlaceMarkerAtEndOfFrame() {
  co_await engine::end_of_frame();
  Check();
}

void ThemeScene::Check() {
  engine::GameObject* marker = Choose.get();
  // Tran_Theme holds all five tiles, so theme 1 is index 0, unlike the two arrays that begin at
  // theme 2.
  engine::GameObject* tile = Tran_Theme[GameManager::ThemeID() - 1].get();
  if (marker && tile) marker->transform().set_position(tile->transform().position());
}

// Reads the state on_enable left on the label; a missing label counts as unlocked.
bool ThemeScene::ShowsLock(int theme) const {
  if (theme < 2 || theme > kThemeCount) return false;
  const engine::GameObject* lock = Array_UnlockTip[theme - 2].get();
  return lock && lock->active_self();
}

void ThemeScene::Select(int id, bool with_sound) {
  ZunGA::Event(events::Theme_ + std::to_string(id));
  if (with_sound) AudioManager::PlaySound(kTapSound, false);
  GameManager::SetThemeID(id);
  CloseChooserAndMenu();
}

void ThemeScene::ChooseTheme(int id) {
  if (id < 1 || id > kThemeCount) return;
  if (id > 1 && ShowsLock(id)) return;  // a locked tile takes no choice; its label says when it opens
  Select(id, true);
}

// Needs no lock test, because theme 5 opens from chapter 1.
void ThemeScene::ChooseLastTheme() { Select(kLastTheme, false); }

void ThemeScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager* m = SceneManager::instance) m->CloseScene(SceneName::Theme);
}

}  // namespace wordwheel
