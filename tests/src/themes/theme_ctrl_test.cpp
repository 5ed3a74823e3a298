// Themed elements as a level designer sets them up and a player sees them: the .png, else the
// .jpg, else no picture; the pressed look; the picture's own size; per-theme places and a table
// too short for the theme; an element switched off while the theme changes catching up when shown;
// and the banner-aware wheel moving above a banner and back in the current theme's row.
#include "src/themes/theme_ctrl.h"

#include "src/core/game_manager.h"
#include "src/services/ads/ad_sdk.h"
#include "src/themes/theme_ctrl_with_banner.h"
#include "tests/src/themes/theme_fixture.h"

namespace wordwheel::testing {
namespace {

class ThemeCtrlTest : public ThemeFixture {
 protected:
  // A themed picture a designer drops on the level panel, named after its art.
  ThemeCtrl& Element(const std::string& name) {
    engine::GameObject& object = world->create(name, Find("Game"));
    object.transform().set_size({1, 1});
    object.set_active(false);
    auto& image = object.add_component<engine::Image>();
    auto& themed = object.add_component<ThemeCtrl>();
    themed.Img = image;
    return themed;
  }
  static std::string KeyOf(const ThemeCtrl& c) { return c.Img->sprite().key; }
  static bool HasPicture(const ThemeCtrl& c) { return c.Img->sprite().valid; }
};

TEST_F(ThemeCtrlTest, APictureIsThePngElseTheJpgElseNone) {
  WritePicture("Theme2/Both.png");
  WritePicture("Theme2/Both.jpg");
  WritePicture("Theme2/Photo.jpg");  // a background shipped as a photo only
  PlayLevel("1_1");
  GameManager::SetThemeID(2);
  struct Case {
    const char* name;
    const char* key;  // "" for no picture
  };
  for (const Case& c : {Case{"Both", "Theme2/Both.png"}, Case{"Photo", "Theme2/Photo.jpg"}, Case{"Nothing", ""}}) {
    SCOPED_TRACE(c.name);
    ThemeCtrl& element = Element(c.name);
    element.game_object().set_active(true);
    EXPECT_EQ(HasPicture(element), std::string(c.key) != "");
    if (HasPicture(element)) {
      EXPECT_EQ(KeyOf(element), c.key);
    }
  }
}

TEST_F(ThemeCtrlTest, TheElementTakesItsPicturesSizeUnlessTheDesignerClearedIt) {
  WritePicture("Theme1/Badge.png", 150, 80);
  PlayLevel("1_1");
  for (const bool native : {true, false}) {
    SCOPED_TRACE(native);
    ThemeCtrl& element = Element("Badge");
    element.needSetNativeSize = native;
    element.game_object().set_active(true);
    const engine::Vec2 expected = native ? engine::Vec2{1.5f, 0.8f} : engine::Vec2{1, 1};
    EXPECT_FLOAT_EQ(element.transform().size().x, expected.x);
    EXPECT_FLOAT_EQ(element.transform().size().y, expected.y);
  }
}

TEST_F(ThemeCtrlTest, ThemePositionsPlaceTheElementAndAShortTableLeavesItWhereItIs) {
  PlayLevel("1_1");
  ThemeCtrl& element = Element("Flag");
  element.ThemePos = {{0, 1, 0}, {0, 2, 0}};
  element.transform().set_local_position({0, -3, 0});
  element.game_object().set_active(true);
  struct Case {
    int theme;
    float y;
  };
  for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{4, 1}, Case{5, 1}}) {
    GameManager::SetThemeID(c.theme);
    EXPECT_EQ(element.transform().local_position().y, c.y) << "theme " << c.theme;
  }
}

TEST_F(ThemeCtrlTest, AnElementHiddenDuringAThemeChangeShowsTheNewThemeWhenShownAgain) {
  WriteThemeArt();
  PlayLevel("1_1");
  engine::GameObject& menu_button = *Find("Game/Btn_Menu");
  menu_button.set_active(false);
  GameManager::SetThemeID(4);
  EXPECT_EQ(ImageOf("Game/Btn_Menu").sprite().key, "Theme1/Btn_Menu.png");
  EXPECT_EQ(ImageOf("Game/BG").sprite().key, "Theme4/BG.png");
  menu_button.set_active(true);
  EXPECT_EQ(ImageOf("Game/Btn_Menu").sprite().key, "Theme4/Btn_Menu.png");
  EXPECT_EQ(menu_button.get_component<engine::Button>()->sprite_state().pressed.key, "Theme4/Btn_Menu1.png");
}

TEST_F(ThemeCtrlTest, TheWheelRisesAboveABannerAndComesBackInTheCurrentThemesRow) {
  WriteThemeArt();
  settings.set_int("ThemeID", 3);
  PlayLevel("1_1");
  auto* wheel = Find("Game/Wheel")->get_component<ThemeCtrlWithBanner>();
  ASSERT_NE(wheel, nullptr);
  // The designer gives theme 3 a place of its own.
  wheel->ThemePos[2] = {0, -3.5f, 0};
  wheel->ThemePosHasBanner[2] = {0, -2.5f, 0};
  const float design_y = wheel->transform().anchored_position().y;

  const std::size_t mark = lines.lines().size();
  AdSdk::BannerShown.raise("banner_game", "shown");
  EXPECT_EQ(wheel->transform().anchored_position().y, -2.5f);
  AdSdk::BannerRemoved.raise("banner_game", "removed");
  EXPECT_EQ(wheel->transform().anchored_position().y, -3.5f);
  std::vector<std::string> logged;
  for (std::size_t i = mark; i < lines.lines().size(); ++i) logged.push_back(lines.lines()[i].text);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "BannerShow:LR_Finger"), logged.end());
  EXPECT_NE(std::find(logged.begin(), logged.end(), "BannerRemove+LR_Finger"), logged.end());

  // In another theme, the rows of that theme; the banner's notice reaches it while it is hidden.
  GameManager::SetThemeID(1);
  EXPECT_EQ(wheel->transform().anchored_position().y, design_y);
  Find("Game")->set_active(false);
  AdSdk::BannerShown.raise("banner_game", "shown");
  Find("Game")->set_active(true);
  EXPECT_GT(wheel->transform().anchored_position().y, design_y);
  EXPECT_EQ(wheel->Img->sprite().key, "Theme1/Wheel.png");
}

}  // namespace
}  // namespace wordwheel::testing
