/*
 * Announces the theme that the current chapter unlocks and leads on to the chooser if the player
 * wants it. The chapter thresholds come from ThemeScene, so the dialog and the chooser's locks
 * stay in step.
 */
#include "src/themes/theme_tip_scene.h"

#include "src/core/util/player_prefs.h"
#include "src/core/util/sprite_manager.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/themes/theme_scene.h"

namespace wordwheel {
namespace {

constexpr int kCloseSound = 1;
constexpr int kGoSound = 5;

}  // namespace

int ThemeTipScene::AnnouncedTheme(int chapter) {
  // Matches the exact chapter: 17 gives theme 3, 18 gives 0. Theme 5 stays out because its unlock
  // chapter is 1, which would announce it in chapter 1.
  for (int theme = 2; theme <= 4; ++theme)
    if (ThemeScene::UnlockChapter(theme) == chapter) return theme;
  return 0;
}

void ThemeTipScene::OpenScene() {
  DialogCtrl::OpenScene();
  const int theme = AnnouncedTheme(ThemeScene::CurrentChapter());
  if (engine::Image* icon = ThemeIcon.get(); icon && theme != 0)
    icon->set_sprite(SpriteManager::Load(SpriteManager::ThemeKey(theme, "Icon.png")));
}

void ThemeTipScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager* m = SceneManager::instance) m->CloseScene(SceneName::ThemeTip);
}

void ThemeTipScene::Go() {
  AudioManager::PlaySound(kGoSound, false);
  if (SceneManager* m = SceneManager::instance) {
    m->CloseScene(SceneName::ThemeTip);
    m->OpenScene(SceneName::Theme);
  }
}

}  // namespace wordwheel
