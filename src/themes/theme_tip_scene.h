#pragma once
// ThemeTipScene: the announcement of a newly unlocked theme (dialog ThemeTip), which the level
// panel opens when it builds 7_1, 17_1 or 25_1 for the first time. Each time it is shown, the icon
// shows the theme the chapter unlocks: "Theme2/Icon.png" in chapter 7, "Theme3/Icon.png" in 17,
// "Theme4/Icon.png" in 25 (the current chapter, the stored "Chapter"); in any other chapter the
// icon stays as it was.
//
//   Close()  sound 1, closes ThemeTip
//   Go()     sound 5, closes ThemeTip and opens the theme chooser
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ThemeTipScene : public DialogCtrl {
 public:
  engine::Handle<engine::Image> ThemeIcon;

  // The theme chapter `chapter` announces, or 0.
  static int AnnouncedTheme(int chapter);

  void OpenScene() override;
  void Close();
  void Go();
};

}  // namespace wordwheel
