// The baked art against the layouts: every themed object of every panel (the themed components
// find their pictures by the object's name) has its picture in all five themes, and every themed
// button its pressed look; the chooser has a tile picture per theme and its marker, and the theme
// announcement an icon for each theme it can announce.
#include <gtest/gtest.h>

#include <string>

#include "src/core/util/sprite_manager.h"
#include "src/themes/theme_ctrl.h"
#include "src/themes/theme_ctrl_with_banner.h"
#include "tests/app/sdl/game_on_surface.h"

namespace app::sdl::testing {
namespace {

using wordwheel::SpriteManager;

bool Baked(const std::string& key) { return SpriteManager::Load(key).valid; }
bool BakedPicture(int theme, const std::string& name) {
  return Baked(SpriteManager::ThemeKey(theme, name + ".png")) || Baked(SpriteManager::ThemeKey(theme, name + ".jpg"));
}

TEST(ThemeArt, EveryThemedObjectOfEveryPanelHasItsPicturesInAllFiveThemes) {
  GameOnSurface game(1);
  ASSERT_TRUE(game.ready());
  game.RunSeconds(0.1);
  engine::GameObject* canvas = game.Canvas();
  ASSERT_NE(canvas, nullptr);
  const auto plain = canvas->get_components_in_children<wordwheel::ThemeCtrl>(/*include_inactive=*/true);
  const auto banner = canvas->get_components_in_children<wordwheel::ThemeCtrlWithBanner>(true);
  EXPECT_GE(plain.size(), 15u);  // the home screen's, the level panel's, the chooser's, the screens' backgrounds
  EXPECT_GE(banner.size(), 1u);
  for (int theme = 1; theme <= 5; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    for (const wordwheel::ThemeCtrl* c : plain) {
      const std::string& name = c->ArtName.empty() ? c->game_object().name() : c->ArtName;
      EXPECT_TRUE(BakedPicture(theme, name)) << name;
      if (c->setBtnSprite) {
        EXPECT_TRUE(Baked(SpriteManager::ThemeKey(theme, name + "1.png"))) << name << " pressed";
      }
    }
    for (const wordwheel::ThemeCtrlWithBanner* c : banner) {
      const std::string& name = c->game_object().name();
      EXPECT_TRUE(BakedPicture(theme, name)) << name;
      if (c->setBtnSprite) {
        EXPECT_TRUE(Baked(SpriteManager::ThemeKey(theme, name + "1.png"))) << name << " pressed";
      }
    }
    EXPECT_TRUE(Baked(SpriteManager::ThemeKey(theme, "Icon.png")));  // the chooser's tile, the announcement's icon
  }
  EXPECT_TRUE(Baked("ThemeChoose.png"));
  EXPECT_TRUE(Baked("Lock.png"));
}

}  // namespace
}  // namespace app::sdl::testing
