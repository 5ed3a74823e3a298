#pragma once
// The level panel and its pause menu with art for every themed object in all five themes, so that
// what a themed element shows can be read by its picture's key ("Theme3/BG.png"), and the way a
// player reaches the theme chooser: the level's menu button, then Themes.
#include <string>
#include <vector>

#include "src/themes/theme_ctrl.h"
#include "src/themes/theme_ctrl_with_banner.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {

class ThemeFixture : public PanelFixture {
 protected:
  // The themed objects of the home screen and the level panel, by the names their art has.
  static inline const char* const kThemedNames[] = {
      "BG",       "Btn_Menu", "Btn_Store",    "Btn_Shuffle",  "Btn_Gift", "Btn_Tip", "Btn_FreeCoins", "Wheel",
      "Btn_Back", "Play",     "ToDailyScene", "OpenSettings", "OpenShop", "OpenBox", "Connect/Board"};

  // Before Start: every theme's pictures and pressed looks, the chooser's tiles and marker.
  void WriteThemeArt() {
    for (int theme = 1; theme <= 5; ++theme) {
      const std::string folder = "Theme" + std::to_string(theme) + "/";
      for (const char* name : kThemedNames) {
        WritePicture(folder + name + ".png");
        WritePicture(folder + name + "1.png");
      }
      WritePicture(folder + "Icon.png", 200, 200);
    }
    WritePicture("ThemeChoose.png", 265, 265);
  }

  // A player in `chapter` playing 1_1 opens the pause menu and its theme chooser.
  void OpenChooser(int chapter) {
    settings.set_int("Chapter", chapter);
    PlayLevel("1_1");
    TapAndWait("Game/Btn_Menu");
    TapAndWait("Menu/Board/Themes");
    ASSERT_TRUE(IsOpen(SceneName::Theme));
  }

  // The picture key every active themed element under `panel` shows, by the name of its art (the
  // object's name unless the element names its art).
  std::vector<std::pair<std::string, std::string>> ThemedLooks(const std::string& panel) {
    std::vector<std::pair<std::string, std::string>> out;
    engine::GameObject* root = Find(panel);
    if (!root) return out;
    for (ThemeCtrl* c : root->get_components_in_children<ThemeCtrl>())
      if (c->Img)
        out.emplace_back(c->ArtName.empty() ? c->game_object().name() : c->ArtName, c->Img->sprite().key);
    for (ThemeCtrlWithBanner* c : root->get_components_in_children<ThemeCtrlWithBanner>())
      if (c->Img) out.emplace_back(c->game_object().name(), c->Img->sprite().key);
    return out;
  }
};

}  // namespace wordwheel::testing
