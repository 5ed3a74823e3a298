#pragma once
// Themed objects for the layouts: an image or a button that draws the chosen theme's art for its
// name and redraws itself when the theme changes (ThemeCtrl), as an editor would set it up. The
// layout gives the size, so the picture is not resized to its pixels.
//
//   engine::Image& bg = MakeImage(panel, "BG", {0, 0}, size);
//   FollowTheme(bg);                          // "Theme{n}/BG.png" or ".jpg"
//   FollowTheme(MakeButton(panel, "Btn_Menu", ...));   // also "Theme{n}/Btn_Menu1.png" pressed
//   FollowTheme(day_tile, "Empty");           // art shared by objects named for their role
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/themes/theme_ctrl.h"

namespace wordwheel::scene {

// The image shows white (its picture as drawn) when the art has the stored theme's picture, and
// keeps its plain colour otherwise (tests that ship no art).
ThemeCtrl& FollowTheme(engine::Image& image, std::string_view art_name = {});
ThemeCtrl& FollowTheme(engine::Button& button, std::string_view art_name = {});

}  // namespace wordwheel::scene
